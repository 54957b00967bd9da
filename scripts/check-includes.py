#!/usr/bin/env python3
"""Fails when a source file includes a header of a library that its target does not depend on directly.

The targets, their sources and their direct dependencies come from the list that CMake writes at
configure time (<build>/vyr-targets.txt, see vyr_write_target_list in cmake/VyrTargets.cmake).

A header belongs to the target that lists it among its sources (header-only libraries do), else to the
target that compiles the source file of the same name beside it; failing that,
to the targets that compile files in the header's folder (of those, the ones the others depend on);
failing that, to those of the nearest folder above. A file may include a header of its own target or of
a target it lists as a dependency. A test or benchmark program of a library also sees what the library
depends on directly, and a library that takes another one in whole ($<LINK_LIBRARY:WHOLE_ARCHIVE,...>)
offers that one's headers as its own. System headers and headers outside the repository are not checked.

Usage: check-includes.py --root <repository> --targets <build>/vyr-targets.txt
Exit status 0 when every include is allowed, 1 with one line per violation otherwise.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass, field

SOURCE_SUFFIXES = (".cpp", ".cc", ".c")
HEADER_SUFFIXES = (".h", ".hpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# Target names inside generator expressions such as $<LINK_LIBRARY:WHOLE_ARCHIVE,klq_encoder>.
DEPENDENCY_WORD = re.compile(r"[A-Za-z_][A-Za-z_0-9:.+-]*")


@dataclass
class Target:
    name: str
    kind: str
    source_dir: str
    sources: list = field(default_factory=list)
    deps: set = field(default_factory=set)
    # Libraries linked in whole, whose headers this target offers as its own.
    whole: set = field(default_factory=set)


def read_targets(path):
    targets = {}
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            line = line.rstrip("\n")
            if not line:
                continue
            name, kind, source_dir, sources, deps = (line.split("\t") + [""] * 5)[:5]
            target = Target(name, kind, os.path.normpath(source_dir))
            for source in filter(None, sources.split(";")):
                if not os.path.isabs(source):
                    source = os.path.join(source_dir, source)
                target.sources.append(os.path.normpath(source))
            for dep in deps.split(";"):
                words = DEPENDENCY_WORD.findall(dep)
                target.deps.update(words)
                if "WHOLE_ARCHIVE" in dep:
                    target.whole.update(words)
            targets[name] = target
    for target in targets.values():
        target.deps = {dep for dep in target.deps if dep in targets}
        target.whole = {dep for dep in target.whole if dep in targets}
    return targets


def is_program_of(program, library):
    """True when program is the test or benchmark program of library."""
    return program.kind == "EXECUTABLE" and program.name in (library.name + "_tests", library.name + "_benchmarks")


class Ownership:
    """Answers which targets a header of the repository belongs to."""

    def __init__(self, targets):
        self.targets = targets
        self.by_file = {}
        self.by_stem = {}
        self.by_folder = {}
        for target in targets.values():
            for source in target.sources:
                self.by_file.setdefault(source, set()).add(target.name)
                stem, suffix = os.path.splitext(source)
                if suffix in SOURCE_SUFFIXES:
                    self.by_stem.setdefault(stem, set()).add(target.name)
                self.by_folder.setdefault(os.path.dirname(source), set()).add(target.name)

    def most_basic(self, names):
        """Drops every target that depends on another target of the set."""
        return {name for name in names if not (self.targets[name].deps & (names - {name}))}

    def owners(self, header):
        if header in self.by_file:
            return self.most_basic(self.by_file[header])
        stem = os.path.splitext(header)[0]
        if stem in self.by_stem:
            return self.most_basic(self.by_stem[stem])
        folder = os.path.dirname(header)
        while True:
            if folder in self.by_folder:
                return self.most_basic(self.by_folder[folder])
            parent = os.path.dirname(folder)
            if parent == folder:
                return set()
            folder = parent


def allowed_targets(target, targets):
    allowed = {target.name} | target.deps
    for dep in target.deps:
        allowed |= targets[dep].whole
        if is_program_of(target, targets[dep]):
            allowed |= targets[dep].deps
    return allowed


def resolve(include, including_file, root):
    """The repository file that an include names, or None for anything else."""
    for base in (os.path.dirname(including_file), root):
        candidate = os.path.normpath(os.path.join(base, include))
        if candidate.startswith(root + os.sep) and os.path.isfile(candidate):
            return candidate
    return None


def files_of(target):
    """The target's sources with the headers beside them of the same name."""
    files = list(target.sources)
    for source in target.sources:
        stem, suffix = os.path.splitext(source)
        if suffix in SOURCE_SUFFIXES:
            files.extend(stem + h for h in HEADER_SUFFIXES if os.path.isfile(stem + h))
    return files


def check(root, targets):
    root = os.path.normpath(os.path.abspath(root))
    ownership = Ownership(targets)
    violations = []
    for target in sorted(targets.values(), key=lambda t: t.name):
        allowed = allowed_targets(target, targets)
        for path in files_of(target):
            if not path.startswith(root + os.sep) or not os.path.isfile(path):
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
            for match in INCLUDE.finditer(text):
                header = resolve(match.group(1), path, root)
                if header is None:
                    continue
                owners = ownership.owners(header)
                if owners and not (owners & allowed):
                    line = text.count("\n", 0, match.start()) + 1
                    violations.append(
                        f"{os.path.relpath(path, root)}:{line}: target {target.name} includes "
                        f"\"{match.group(1)}\" of {', '.join(sorted(owners))}, which it does not depend on directly"
                    )
    return sorted(set(violations))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the repository root")
    parser.add_argument("--targets", required=True, help="the target list CMake wrote (vyr-targets.txt)")
    arguments = parser.parse_args(argv)
    violations = check(arguments.root, read_targets(arguments.targets))
    for violation in violations:
        print(violation)
    if violations:
        print(f"{len(violations)} include(s) cross a library boundary without a dependency", file=sys.stderr)
        return 1
    print("every include stays within its target and its direct dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
