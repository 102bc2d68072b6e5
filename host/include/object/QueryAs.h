#pragma once
// Typed queries: the type asked for and the interface ID asked under are named once, and what
// answers is adopted into an InterfacePtr, so no reference can leak.
//   InterfacePtr<IFoo> foo = QueryAs<IFoo>(boss);                 // under IFoo::kDefaultIID
//   InterfacePtr<IFoo> other = QueryAs<IFoo>(boss, IID_IOTHERFOO);  // the same interface, another ID
//   InterfacePtr<IStrand> s = AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND));
//   InterfacePtr<ITextModel> text = InstantiateAs<ITextModel>(db, story);  // database/IDataBase.h
//   InterfacePtr<ISpreadList> masters(QueryAs<IMasterSpreadList>(doc));   // a base interface
// Every answer is null-safe: a null `from` gives an empty pointer. Answers under another ID than
// T's own are checked in debug builds (object/AnswerCheck.h).
//
// A base-interface query names the interface the implementation implements and takes the answer
// as its base: InterfacePtr<Base>'s constructor from an InterfacePtr<Derived> is explicit and
// compiles only for a C++ base. Asking for a derived interface under its base's ID is not done.
#include "object/AnswerCheck.h"
#include "object/IPMUnknown.h"
#include "object/InterfacePtr.h"

/// Adopts the reference `answer` holds (what a host Query... call answered) as a T; checked in
/// debug builds.
template <class T>
InterfacePtr<T> AdoptAs(IPMUnknown* answer) {
    pagehost::CheckAnswerIs<T>(answer);
    return InterfacePtr<T>(static_cast<T*>(answer));
}

/// Queries `from` for T under T's default interface ID.
template <class T>
InterfacePtr<T> QueryAs(const IPMUnknown* from) {
    return InterfacePtr<T>(from, UseDefaultIID());
}

/// Queries `from` for T under `iid`; checked in debug builds.
template <class T>
InterfacePtr<T> QueryAs(const IPMUnknown* from, PMIID iid) {
    return AdoptAs<T>(from ? from->QueryInterface(iid) : nullptr);
}
