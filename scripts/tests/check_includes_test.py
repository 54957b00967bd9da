"""Self-test of scripts/check-includes.py: small repositories with planted includes."""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-includes.py")
spec = importlib.util.spec_from_file_location("check_includes", SCRIPT)
check_includes = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_includes)

# A small suite: a <- b (b depends on a), c depends on nothing, b's test program, a header-only
# library h, and a shared library s that takes c in whole.
FILES = {
    "a/A.h": "#pragma once\n",
    "a/A.cpp": '#include "a/A.h"\n',
    "a/detail/Inner.h": "#pragma once\n",
    "b/B.h": '#pragma once\n#include "a/A.h"\n',
    "b/B.cpp": '#include "b/B.h"\n#include <vector>\n#include "Local.h"\n',
    "b/Local.h": "#pragma once\n",
    "b/tests/BTest.cpp": '#include "b/B.h"\n',
    "c/C.cpp": "int c;\n",
    "c/C.h": "#pragma once\n",
    "h/tests/Helper.h": "#pragma once\n",
    "s/S.cpp": "int s;\n",
    "p/main.cpp": "int main() {}\n",
}
TARGETS = [
    ("a", "STATIC_LIBRARY", "a", ["a/A.cpp"], ""),
    ("b", "STATIC_LIBRARY", "b", ["b/B.cpp"], "a"),
    ("b_tests", "EXECUTABLE", "b", ["b/tests/BTest.cpp"], "b;GTest::gtest"),
    ("c", "STATIC_LIBRARY", "c", ["c/C.cpp"], ""),
    ("h", "INTERFACE_LIBRARY", "h", ["h/tests/Helper.h"], "a"),
    ("s", "SHARED_LIBRARY", "s", ["s/S.cpp"], "$<LINK_LIBRARY:WHOLE_ARCHIVE,c>"),
    ("p", "EXECUTABLE", "p", ["p/main.cpp"], "s"),
]


class CheckIncludesTest(unittest.TestCase):
    def make_repository(self, planted):
        """Writes the suite plus the planted (file, text) pairs; returns (root, target list path)."""
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        files = dict(FILES)
        for path, text in planted:
            files[path] = files.get(path, "") + text
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        listing = os.path.join(root, "targets.txt")
        with open(listing, "w", encoding="utf-8") as out:
            for name, kind, folder, sources, deps in TARGETS:
                paths = ";".join(os.path.join(root, s) for s in sources)
                out.write(f"{name}\t{kind}\t{os.path.join(root, folder)}\t{paths}\t{deps}\n")
        return root, listing

    def violations(self, planted):
        root, listing = self.make_repository(planted)
        return check_includes.check(root, check_includes.read_targets(listing))

    def test_the_clean_suite_passes(self):
        self.assertEqual(self.violations([]), [])

    def test_planted_includes(self):
        cases = [
            # (planted file, planted text, target named in the report or None when allowed)
            ("c/C.cpp", '#include "a/A.h"\n', "c"),  # no dependency at all
            ("c/C.h", '#include "b/B.h"\n', "c"),  # a header beside a source counts as the source's
            ("a/A.cpp", '#include "b/B.h"\n', "a"),  # the dependency points the other way
            ("b/tests/BTest.cpp", '#include "c/C.h"\n', "b_tests"),
            ("c/C.cpp", '#include "a/detail/Inner.h"\n', "c"),  # owned through the folder above
            ("c/C.cpp", '#include "h/tests/Helper.h"\n', "c"),  # a header-only library's header
            ("b/B.cpp", '#include "a/detail/Inner.h"\n', None),
            ("b/tests/BTest.cpp", '#include "a/A.h"\n', None),  # a test program sees its library's deps
            ("p/main.cpp", '#include "c/C.h"\n', None),  # s takes c in whole
            ("c/C.cpp", '#include <a/A.h>\n#include "missing/X.h"\n', None),  # not repository headers
        ]
        for path, text, target in cases:
            with self.subTest(path=path, text=text):
                found = self.violations([(path, text)])
                if target is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(f"target {target} includes", found[0])
                    self.assertTrue(found[0].startswith(path + ":"), found[0])

    def test_the_program_fails_and_names_the_line(self):
        root, listing = self.make_repository([("c/C.cpp", '#include "a/A.h"\n')])
        result = subprocess.run([sys.executable, SCRIPT, "--root", root, "--targets", listing],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn('c/C.cpp:2: target c includes "a/A.h" of a', result.stdout)
        clean_root, clean_listing = self.make_repository([])
        result = subprocess.run([sys.executable, SCRIPT, "--root", clean_root, "--targets", clean_listing],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
