// The document's font list, its font families and the fonts it hands out. A family object keeps
// only its name: what faces it has and how they measure comes from the built-in library, so a
// document names its fonts and never stores metrics.
#include <vector>

#include "database/IDataBase.h"
#include "font/BuiltInFonts.h"
#include "font/IDocFontMgr.h"
#include "font/IFontFamily.h"
#include "font/IPMFont.h"
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"

namespace pagehost::font {
namespace {

// The three implementation IDs tie each class below to its factory registration at the end of that
// class: FontFamily and DocFontMgr are registered as persistent, while PMFont is not and so is
// never written to a stream.
constexpr ImplementationID kFontFamilyImpl{0x3C001};
constexpr ImplementationID kPMFontImpl{0x3C002};
constexpr ImplementationID kDocFontMgrImpl{0x3C003};

class FontFamily : public CPMUnknown<IFontFamily> {
public:
    explicit FontFamily(IPMUnknown* boss) : CPMUnknown<IFontFamily>(boss) {}

    PMString GetFamilyName() const override { return PMString(name_.c_str(), PMString::kNoTranslate); }
    // The family is found again by name in the built-in library on every call, so the count
    // follows the library rather than anything stored in the document.
    int32 GetNumFaces() const override { return FaceCount(FindFamily(name_)); }
    PMString GetNthFaceName(int32 n) const override {
        const BuiltInFace* face = Face(FindFamily(name_), n);
        // A face index the library cannot resolve yields an empty name instead of failing.
        return face ? PMString(face->Style().c_str(), PMString::kNoTranslate) : PMString();
    }
    // A linear search over the family's faces comparing UTF-8 style names exactly, so the match is
    // case-sensitive; it returns -1 when no face has that style.
    int32 FindFace(const PMString& styleName) const override {
        const int32 family = FindFamily(name_);
        const std::string style = styleName.GetUTF8String();
        for (int32 n = 0; n < FaceCount(family); ++n) {
            if (Face(family, n)->Style() == style) return n;
        }
        return -1;
    }

    // PreDirty is called before the name changes, so the object is marked as changing while it
    // still holds its old value.
    void SetName(const std::string& name) {
        PreDirty();
        name_ = name;
    }
    // One routine serves both directions: when writing, the current name is streamed out; when
    // reading, the temporary is filled from the stream and only then copied into `name_`.
    void ReadWrite(IPMStream* s, ImplementationID) {
        PMString name(name_.c_str(), PMString::kNoTranslate);
        name.ReadWrite(s);
        if (s->IsReading()) name_ = name.GetUTF8String();
    }

private:
    std::string name_;
};
CREATE_PERSIST_PMINTERFACE(FontFamily, kFontFamilyImpl);

class PMFont : public CPMUnknown<IPMFont> {
public:
    explicit PMFont(IPMUnknown* boss) : CPMUnknown<IPMFont>(boss) {}

    // Until Set is called, a font uses the library's default face at 12 points, as the member
    // initialisers give.
    void Set(const BuiltInFace* face, PMReal size) {
        face_ = face;
        size_ = size;
    }

    PMString GetFullName() const override { return Text(face_->FullName()); }
    PMString GetFamilyName() const override { return Text(face_->Family()); }
    PMString GetStyleName() const override { return Text(face_->Style()); }
    int32 GetFontTechnology() const override { return face_->Technology(); }
    bool16 IsOpenTypeFont() const override { return face_->IsOpenType() ? kTrue : kFalse; }
    bool16 HasOpenTypeFeature(const PMString& feature, int32, const PMString&) const override {
        return face_->HasFeature(feature.GetUTF8String()) ? kTrue : kFalse;
    }
    // Only variation 0 is mapped; any other variation gets the missing glyph.
    int32 GetGlyphID(UTF32TextChar c, int32 variation) const override {
        return variation == 0 ? face_->GlyphID(c) : BuiltInFace::kMissingGlyph;
    }
    int32 GetMissingGlyph() const override { return BuiltInFace::kMissingGlyph; }
    bool16 HasGlyph(int32 glyph) const override { return face_->HasGlyph(glyph) ? kTrue : kFalse; }
    PMReal GetPointSize() const override { return size_; }
    // Library metrics are fractions of the em and are scaled by the point size here; for example,
    // an advance of 0.5 em at 12 points gives 6 points.
    PMReal GetAdvance(UTF32TextChar c) const override { return size_ * face_->Advance(c); }
    PMReal GetAscent() const override { return size_ * face_->Ascent(); }
    PMReal GetDescent() const override { return size_ * face_->Descent(); }

private:
    static PMString Text(const std::string& s) { return PMString(s.c_str(), PMString::kNoTranslate); }

    const BuiltInFace* face_ = DefaultFace();
    PMReal size_ = 12.0;
};
CREATE_PMINTERFACE(PMFont, kPMFontImpl);

class DocFontMgr : public CPMUnknown<IDocFontMgr> {
public:
    explicit DocFontMgr(IPMUnknown* boss) : CPMUnknown<IDocFontMgr>(boss) {}

    int32 GetFontFamilyCount() const override { return static_cast<int32>(families_.size()); }
    UID GetNthFontFamily(int32 n) const override {
        // An index outside 0 to count minus one gives kInvalidUID instead of indexing the vector.
        return n >= 0 && n < GetFontFamilyCount() ? families_[static_cast<size_t>(n)] : kInvalidUID;
    }
    // Each listed family is instantiated in turn and compared by name, so the cost grows with the
    // list.
    UID FindFontFamily(const PMString& familyName) const override {
        for (const UID uid : families_) {
            InterfacePtr<IFontFamily> family(Family(uid));
            if (family && family->GetFamilyName() == familyName) return uid;
        }
        return kInvalidUID;
    }
    // An existing family with the name is returned as is, so a name is listed only once. A new
    // family is made only when the database exists and the built-in library knows the name;
    // otherwise the result is kInvalidUID.
    UID GetOrAddFontFamily(const PMString& familyName) override {
        if (const UID found = FindFontFamily(familyName); found != kInvalidUID) return found;
        IDataBase* db = ::GetDataBase(this);
        const std::string name = familyName.GetUTF8String();
        if (!db || FindFamily(name) < 0) return kInvalidUID;
        const UID uid = db->NewUID(kFontFamilyBoss);
        InterfacePtr<IFontFamily> family(Family(uid));
        // The name is set through the concrete class because IFontFamily has no setter; if the
        // boss carries another implementation, kInvalidUID is returned and the list is left
        // unchanged.
        auto* impl = dynamic_cast<FontFamily*>(family.get());
        if (!impl) return kInvalidUID;
        impl->SetName(name);
        PreDirty();
        families_.push_back(uid);
        return uid;
    }

    IPMFont* QueryFont(UID family, int32 faceIndex, int32 direction, PMReal pointSize,
                       int32 variant) const override {
        // Only direction 0 and variant 0 are served; anything else gives no font.
        if (direction != 0 || variant != 0) return nullptr;
        // The UID must be in this document's list; a family object that is not listed gives
        // nullptr even if it exists in the database.
        InterfacePtr<IFontFamily> f(InList(family));
        if (!f) return nullptr;
        // The face is taken from the built-in library by the family's name and the face index;
        // NewFont turns a face that is not found into nullptr.
        return Make(Face(FindFamily(f->GetFamilyName().GetUTF8String()), faceIndex), pointSize);
    }
    IPMFont* QueryFontByStyle(UID family, const PMString& styleName, PMReal pointSize) const override {
        InterfacePtr<IFontFamily> f(InList(family));
        if (!f) return nullptr;
        return Make(FindFace(f->GetFamilyName().GetUTF8String(), styleName.GetUTF8String()), pointSize);
    }

    // The stream layout is the family count followed by one ID per family.
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = static_cast<int32>(families_.size());
        s->XferInt32(count);
        if (!s->IsReading()) {
            for (UID& uid : families_) s->XferID(uid);
            return;
        }
        families_.clear();
        // Reading stops at the first bad stream state, so a truncated stream leaves only the UIDs
        // that were read whole, and the list never holds a half-read ID.
        for (int32 i = 0; i < count && s->GetStreamState() == kStreamStateGood; ++i) {
            UID uid;
            s->XferID(uid);
            if (s->GetStreamState() == kStreamStateGood) families_.push_back(uid);
        }
    }

private:
    IFontFamily* Family(UID uid) const {
        IDataBase* db = ::GetDataBase(this);
        return db && uid != kInvalidUID ? InstantiateAs<IFontFamily>(db, uid, IID_IFONTFAMILY).forget()
                                        : nullptr;
    }
    // Limits lookups to families this document lists.
    IFontFamily* InList(UID uid) const {
        for (const UID f : families_) {
            if (f == uid) return Family(uid);
        }
        return nullptr;
    }
    static IPMFont* Make(const BuiltInFace* face, PMReal size) { return NewFont(face, size); }

    std::vector<UID> families_;
};
CREATE_PERSIST_PMINTERFACE(DocFontMgr, kDocFontMgrImpl);

}  // namespace

// A null face gives nullptr. Face and size are applied only when the created object is the PMFont
// implementation; any other implementation keeps its own defaults.
IPMFont* NewFont(const BuiltInFace* face, PMReal pointSize) {
    if (!face) return nullptr;
    IPMFont* font = CreateObject2<IPMFont>(kFontBoss);
    if (auto* impl = dynamic_cast<PMFont*>(font)) impl->Set(face, pointSize);
    return font;
}
}  // namespace pagehost::font
