#pragma once

namespace Vyrco::Pelago {
class Pelago2Object;
}
class TwEmProjectV2;

// Finding the project object of the tree an object belongs to. The project object is a direct child
// of the tree's root. Both answer null for a null object and for an object in no project (default
// objects, detached copies), so the per-field hooks that ask for project settings never dereference
// a missing project. Any thread that may read the tree.

// Climbs from the object to the root of its tree and answers the root's first child of exactly class
// TwEmProjectV2.
TwEmProjectV2* FindProjectOfTree(const Vyrco::Pelago::Pelago2Object* object);

// As FindProjectOfTree, but only for an object whose tree is managed by an object manager; null for
// an unmanaged tree.
TwEmProjectV2* FindProject(const Vyrco::Pelago::Pelago2Object* object);
