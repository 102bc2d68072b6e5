#pragma once
// A page-item stand-in for the tests of graphic attributes and object styles: a class that binds
// the host's implementations a page item carries, added to the running host as a test plug-in's
// (its plug-in ID is the class's number).
#include <vector>

#include "ResourceSet.h"
#include "object/ObjectModel.h"

inline void AddTestItemClass(ClassID cls, std::vector<pagehost::res::InterfaceBinding> bindings) {
    pagehost::res::ResourceSet set;
    pagehost::res::ClassDescription item;
    item.classID = cls.Get();
    item.bindings = std::move(bindings);
    set.classes = {item};
    pagehost::ObjectModel::Current()->AddPlugin(PluginID{cls.Get()}, {}, set);
}
