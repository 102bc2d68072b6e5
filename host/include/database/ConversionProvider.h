#pragma once
// Conversion providers: how a plug-in reads the saved data of its older versions. The host
// reads each persistent implementation's data with the data format version of the plug-in that
// wrote it (the plug-in's own version); when that is older than the installed plug-in's, it
// chains the plug-in's conversions (1.0 -> 1.1 -> 1.2) before the implementation reads it.
//
// A plug-in declares a boss carrying IID_ICONVERSIONPROVIDER bound to its CConversionProvider
// subclass; the host finds it in the plug-in's class descriptions.
#include <vector>

#include "object/CPMUnknown.h"
#include "stream/IPMStream.h"
#include "types/PMTypes.h"

constexpr PMIID IID_ICONVERSIONPROVIDER{0x1021};

/// A data format version: the plug-in version that wrote the data.
struct FormatVersion {
    uint16 major = 0;
    uint16 minor = 0;
    friend bool operator==(FormatVersion a, FormatVersion b) {
        return a.major == b.major && a.minor == b.minor;
    }
};

class IConversionProvider : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1021 };

    /// The plug-in whose data the provider converts.
    virtual PluginID GetPluginID() const = 0;
    virtual int32 CountConversions() const = 0;
    /// The versions conversion `index` goes between; false outside the list.
    virtual bool16 GetConversion(int32 index, FormatVersion& from, FormatVersion& to) const = 0;
    /// Whether conversion `index` changes the data of `impl`; data of the others passes
    /// unchanged.
    virtual bool16 AppliesTo(int32 index, ImplementationID impl) const = 0;
    /// Reads `impl`'s data in the old format from `in` and writes it in the new one to `out`.
    /// Answers false when the data cannot be converted.
    virtual bool16 ConvertImplementation(int32 index, ImplementationID impl, IPMStream* in,
                                         IPMStream* out) = 0;
};

/// Base of plug-in conversion providers: the subclass's constructor names the plug-in, its
/// conversions and the implementations they apply to, and it overrides ConvertImplementation.
class CConversionProvider : public CPMUnknown<IConversionProvider> {
public:
    explicit CConversionProvider(IPMUnknown* boss) : CPMUnknown<IConversionProvider>(boss) {}

    PluginID GetPluginID() const override { return plugin_; }
    int32 CountConversions() const override { return static_cast<int32>(conversions_.size()); }
    bool16 GetConversion(int32 index, FormatVersion& from, FormatVersion& to) const override {
        if (index < 0 || index >= CountConversions()) return kFalse;
        from = conversions_[static_cast<size_t>(index)].first;
        to = conversions_[static_cast<size_t>(index)].second;
        return kTrue;
    }
    bool16 AppliesTo(int32, ImplementationID impl) const override {
        for (ImplementationID i : implementations_) {
            if (i == impl) return kTrue;
        }
        return kFalse;
    }
    /// Copies the data unchanged.
    bool16 ConvertImplementation(int32 index, ImplementationID impl, IPMStream* in, IPMStream* out) override;

protected:
    void SetPluginID(PluginID plugin) { plugin_ = plugin; }
    void AddConversion(FormatVersion from, FormatVersion to) { conversions_.push_back({from, to}); }
    void AddImplementation(ImplementationID impl) { implementations_.push_back(impl); }

private:
    PluginID plugin_ = kInvalidPlugin;
    std::vector<std::pair<FormatVersion, FormatVersion>> conversions_;
    std::vector<ImplementationID> implementations_;
};
