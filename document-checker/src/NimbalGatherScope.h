#pragma once
// What a check of many page items reads once for all of them. The document's gatherer opens a
// scope while it checks the whole document, and the page items' gatherers it runs share it; a
// page item checked on its own (a selection checked again) opens one for itself. Nothing a check
// reads changes while a document is checked, so what a scope has read holds while it is open.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "IDataBase.h"
#include "IGraphicAttributeUtils.h"
#include "ILayoutUtils.h"
#include "INimbalErrorUtils.h"
#include "ISwatchUtils.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "NimbalOptionValues.h"
#include "NimbalUtils.h"
#include "PMRect.h"
#include "PMString.h"

class NimbalGatherScope {
public:
    /// A scope that reads the checker options when first asked.
    explicit NimbalGatherScope(IDataBase* db);
    /// A scope for a check under the options `options`.
    NimbalGatherScope(IDataBase* db, const NimbalOptionValues& options);
    ~NimbalGatherScope();
    NimbalGatherScope(const NimbalGatherScope&) = delete;
    NimbalGatherScope& operator=(const NimbalGatherScope&) = delete;

    /// The scope the gatherer of the document of `db` holds open, or null.
    static NimbalGatherScope* Open(IDataBase* db);

    IDataBase* DataBase() const { return db_; }
    /// The checker options the check runs under; null without them.
    const NimbalOptionValues* Options() {
        if (!optionsRead_) ReadOptions();
        return options_ ? &*options_ : nullptr;
    }

    // Asked several times an item: inline, the utility read when first asked.
    IGraphicAttributeUtils* Attributes() { return Once(attributes_, attributesRead_); }
    ISwatchUtils* Swatches() { return Once(swatches_, swatchesRead_); }
    ILayoutUtils* Layout() { return Once(layout_, layoutRead_); }
    INimbalErrorUtils* Errors() { return Once(errors_, errorsRead_); }
    ITextFrameUtils* TextFrames() { return Once(textFrames_, textFramesRead_); }
    /// The None swatch of the database (read through the swatch utilities).
    UID NoneSwatch();
    /// The message of `key` translated, one copy for all the errors of the scope that report it.
    std::shared_ptr<const PMString> Message(const char* key);

    /// What a check asks of a colour: whether it is a swatch at all (it carries swatch info) and,
    /// for a swatch, whether it is unnamed (no name, or not in the swatch list).
    struct Colour {
        bool isSwatch = false;
        bool unnamed = false;
    };
    const Colour& ColourOf(UID uid);

    /// One child of a parent, in the parent's order (the last in front).
    struct Child {
        UID uid;
        ClassID kind;
        /// False when the child has no geometry or transform: a walk over the children stops there.
        bool hasBounds = false;
        PMRect bounds;
    };
    /// The children of `parent` with their bounds in pasteboard coordinates, read from the
    /// matrices above the parent once, in the host's order of products (so that they are the
    /// bounds the host's inner-to-pasteboard matrix gives, to the last bit). Empty without a
    /// hierarchy.
    const std::vector<Child>& Children(UID parent);

    /// Whether `page` is a page with geometry; in `bounds` its bounds in pasteboard coordinates,
    /// null when they cannot be read.
    bool Page(UID page, const PMRect*& bounds) {
        // The items of a check come page by page: the page asked for last, first.
        if (!lastPageFacts_ || lastPage_ != page) FindPage(page);
        bounds = lastPageFacts_->hasBounds ? &lastPageFacts_->bounds : nullptr;
        return lastPageFacts_->isPage;
    }

private:
    /// The host's utilities interface T, read the first time only.
    template <class T>
    static T* Once(InterfacePtr<T>& held, bool& read) {
        if (!read) {
            held = NimbalQueryUtils<T>();
            read = true;
        }
        return held.get();
    }

    IDataBase* db_;
    std::optional<NimbalOptionValues> options_;
    bool optionsRead_ = false;
    void ReadOptions();
    InterfacePtr<IGraphicAttributeUtils> attributes_;
    InterfacePtr<ISwatchUtils> swatches_;
    InterfacePtr<ILayoutUtils> layout_;
    InterfacePtr<INimbalErrorUtils> errors_;
    InterfacePtr<ITextFrameUtils> textFrames_;
    bool attributesRead_ = false, swatchesRead_ = false, layoutRead_ = false, errorsRead_ = false,
         textFramesRead_ = false, noneRead_ = false;
    UID none_;
    std::vector<std::pair<const char*, std::shared_ptr<const PMString>>> messages_;
    std::map<UID, Colour> colours_;
    std::map<UID, std::vector<Child>> children_;
    UID lastParent_;
    const std::vector<Child>* lastChildren_ = nullptr;
    struct PageFacts {
        bool isPage = false, hasBounds = false;
        PMRect bounds;
    };
    std::map<UID, PageFacts> pages_;
    UID lastPage_;
    const PageFacts* lastPageFacts_ = nullptr;
    void FindPage(UID page);
    void ReadPage(UID page, PageFacts& facts);
};
