/*
 * Gives the text tests short paths from a database and UID, or from a story model, to typed
 * interfaces, and from plain attribute values to story commands. Query and Strand take the
 * interface ID from the type's kDefaultIID. They hand back a raw pointer released from its smart
 * wrapper by forget, so each caller wraps it in an InterfacePtr again. The command builders first
 * query the story's ITextModelCmds and yield null when the story has none.
 */
#pragma once
// Small helpers of the text tests: interfaces of database objects, the text commands made through
// a story's command factory, attribute values.
#include <memory>
#include <vector>

#include "IComposeScanner.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "TextAttrValue.h"

template <class I>
inline I* Query(IDataBase* db, UID uid) {
    return InstantiateAs<I>(db, uid, PMIID(static_cast<uint32_t>(I::kDefaultIID))).forget();
}

template <class I>
inline I* Strand(const InterfacePtr<ITextModel>& model, ClassID strand) {
    return AdoptAs<I>(model->QueryStrand(strand, PMIID(static_cast<uint32_t>(I::kDefaultIID)))).forget();
}

// Starts from the class's default value so the fields the caller does not set keep their defaults;
// Int below does the same with the integer field.
inline pagehost::text::TextAttrValue Real(ClassID cls, double value) {
    pagehost::text::TextAttrValue v = pagehost::text::DefaultTextValue(cls);
    v.real = value;
    return v;
}

inline pagehost::text::TextAttrValue Int(ClassID cls, int32 value) {
    pagehost::text::TextAttrValue v = pagehost::text::DefaultTextValue(cls);
    v.integer = value;
    return v;
}

inline std::shared_ptr<AttributeBossList> ListOf(const std::vector<pagehost::text::TextAttrValue>& values) {
    auto list = std::make_shared<AttributeBossList>();
    for (const auto& v : values) {
        // Each value becomes a new attribute object applied to the shared list; the local
        // reference is dropped at the end of each pass.
        InterfacePtr<IPMUnknown> attr(pagehost::text::NewTextAttribute(v));
        list->ApplyAttribute(attr.get());
    }
    return list;
}

inline ICommand* InsertCmd(IDataBase* db, UID story, TextIndex at, const std::u16string& text) {
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db, story));
    return cmds ? cmds->InsertCmd(at, std::make_shared<WideString>(text)) : nullptr;
}

inline ICommand* ReplaceCmd(IDataBase* db, UID story, TextIndex at, int32 length,
                            const std::u16string& text) {
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db, story));
    return cmds ? cmds->ReplaceCmd(at, length, std::make_shared<WideString>(text), nullptr, kTrue) : nullptr;
}

inline ICommand* ApplyCmd(IDataBase* db, UID story, TextIndex at, int32 length,
                          const std::vector<pagehost::text::TextAttrValue>& values,
                          ClassID strand = kCharAttrStrandBoss) {
    InterfacePtr<ITextModelCmds> cmds(Query<ITextModelCmds>(db, story));
    return cmds ? cmds->ApplyCmd(at, length, ListOf(values), strand) : nullptr;
}

/// The point size in effect at `position`.
inline double SizeAt(IDataBase* db, UID story, TextIndex position) {
    InterfacePtr<IComposeScanner> scanner(Query<IComposeScanner>(db, story));
    InterfacePtr<ITextAttrRealNumber> size(AdoptAs<ITextAttrRealNumber>(
        scanner ? scanner->QueryAttributeAtChar(position, kTextAttrPointSizeBoss, IID_ITEXTATTRREALNUMBER)
                : nullptr));
    // -1 marks a story without a scanner or a position without a point-size attribute.
    return size ? ToDouble(size->Get()) : -1;
}
