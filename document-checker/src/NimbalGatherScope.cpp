#include "NimbalGatherScope.h"

#include <typeinfo>

#include "IGeometry.h"
#include "IGraphicAttributeUtils.h"
#include "IHierarchy.h"
#include "ILayoutUtils.h"
#include "INimbalErrorUtils.h"
#include "INimbalGatherer.h"
#include "INimbalOptions.h"
#include "ISwatchUtils.h"
#include "ITextUtils.h"
#include "LayoutIDs.h"
#include "NimbalDocumentGatherer.h"
#include "NimbalError.h"
#include "NimbalUtils.h"
#include "SwatchIDs.h"
#include "ImplementationAs.h"

namespace {

// The matrices from `parent` up to its spread, the spread's own included, in the order an
// item's inner-to-pasteboard matrix concatenates them.
std::vector<PMMatrix> MatricesAbove(IDataBase* db, UID parent) {
    std::vector<PMMatrix> matrices;
    for (UID uid = parent; uid != kInvalidUID && matrices.size() < 1000;) {
        const ClassID kind = db->GetClass(uid);
        InterfacePtr<ITransform> transform = InstantiateAs<ITransform>(db, uid);
        if (transform) matrices.push_back(transform->GetInnerToParentMatrix());
        if (kind == kSpreadBoss || kind == kMasterSpreadBoss) break;
        InterfacePtr<IHierarchy> hierarchy = InstantiateAs<IHierarchy>(db, uid);
        uid = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    return matrices;
}

// The bounds of a child of the parent `above` was read from: its inner-to-parent matrix, then
// each matrix above, the product the host's inner-to-pasteboard matrix makes.
bool ChildBounds(const IGeometry* geometry, const std::vector<PMMatrix>& above, PMRect& bounds) {
    InterfacePtr<ITransform> transform(geometry, UseDefaultIID());
    if (!transform) return false;
    PMMatrix m;
    m.Concat(transform->GetInnerToParentMatrix());
    for (const PMMatrix& next : above) m.Concat(next);
    bounds = geometry->GetBBox(m);
    return true;
}

}  // namespace

NimbalGatherScope::NimbalGatherScope(IDataBase* db) : db_(db) {}

NimbalGatherScope::NimbalGatherScope(IDataBase* db, const NimbalOptionValues& options)
    : db_(db), options_(options), optionsRead_(true) {}

void NimbalGatherScope::ReadOptions() {
    InterfacePtr<INimbalOptions> options = NimbalQueryOptions();
    if (options) options_ = options->GetOptions();
    optionsRead_ = true;
}

NimbalGatherScope::~NimbalGatherScope() = default;

NimbalGatherScope* NimbalGatherScope::Open(IDataBase* db) {
    if (!db) return nullptr;
    InterfacePtr<INimbalGatherer> document = InstantiateAs<INimbalGatherer>(db, db->GetRootUID());
    // The document's gatherer is this plug-in's own class: told by its exact type, which costs
    // less than a cast searching the hierarchy, item after item.
    if (!document || typeid(*document) != typeid(NimbalDocumentGatherer)) return nullptr;
    return ImplementationAs<const NimbalDocumentGatherer>(document)->OpenScope();
}

UID NimbalGatherScope::NoneSwatch() {
    if (!noneRead_ && Swatches()) none_ = swatches_->GetNoneSwatchUID(db_);
    noneRead_ = true;
    return none_;
}

std::shared_ptr<const PMString> NimbalGatherScope::Message(const char* key) {
    // A handful of keys, each a constant: known by its address.
    for (const auto& [known, message] : messages_) {
        if (known == key) return message;
    }
    messages_.emplace_back(key, NimbalError::TranslatedCopy(PMString(key)));
    return messages_.back().second;
}

const NimbalGatherScope::Colour& NimbalGatherScope::ColourOf(UID uid) {
    auto [at, added] = colours_.try_emplace(uid);
    Colour& colour = at->second;
    if (added) {
        colour.isSwatch = InstantiateAs<IPMUnknown>(db_, uid, IID_ISWATCHINFO) != nullptr;
        // The name a colour shows in the panels: empty for an unnamed colour, which lies only in
        // the colour list.
        if (colour.isSwatch && Swatches())
            colour.unnamed =
                swatches_->GetSwatchName(db_, uid).IsEmpty() || !swatches_->IsInSwatchList(db_, uid);
    }
    return colour;
}

const std::vector<NimbalGatherScope::Child>& NimbalGatherScope::Children(UID parent) {
    // The items of a check come parent by parent: the children asked for last, first.
    if (lastChildren_ && lastParent_ == parent) return *lastChildren_;
    auto [at, added] = children_.try_emplace(parent);
    lastParent_ = parent;
    lastChildren_ = &at->second;
    if (!added) return at->second;
    InterfacePtr<IHierarchy> hierarchy = InstantiateAs<IHierarchy>(db_, parent);
    if (!hierarchy) return at->second;
    const std::vector<PMMatrix> above = MatricesAbove(db_, parent);
    std::vector<Child>& children = at->second;
    children.resize(static_cast<size_t>(std::max<int32>(hierarchy->GetChildCount(), 0)));
    for (size_t i = 0; i < children.size(); ++i) {
        Child& child = children[i];
        child.uid = hierarchy->GetChildUID(static_cast<int32>(i));
        InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db_, child.uid);
        if (!geometry) continue;
        child.kind = db_->GetClass(child.uid);
        child.hasBounds = ChildBounds(geometry, above, child.bounds);
    }
    return children;
}

void NimbalGatherScope::FindPage(UID page) {
    auto [at, added] = pages_.try_emplace(page);
    lastPage_ = page;
    lastPageFacts_ = &at->second;
    if (added) ReadPage(page, at->second);
}

void NimbalGatherScope::ReadPage(UID page, PageFacts& facts) {
    InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db_, page);
    InterfacePtr<ITransform> transform(geometry, UseDefaultIID());
    facts.isPage = geometry != nullptr;
    facts.hasBounds = geometry && transform;
    if (facts.hasBounds) facts.bounds = geometry->GetBBox(transform->GetInnerToPasteboardMatrix());
}
