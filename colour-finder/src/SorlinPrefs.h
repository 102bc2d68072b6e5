/*
 * Declares the finder options as nine bool16 values in a fixed order shared by SetOptions, the
 * getters and streaming. SorlinSetPrefsData and SorlinPrefs both inherit the values. Only
 * SorlinPrefs overrides BeforeChange to call PreDirty, and only it adds ReadWrite.
 */
#pragma once
#include <array>

#include "CPMUnknown.h"
#include "IPMStream.h"
#include "ISorlinPrefs.h"

/// The finder options: the workspace's persistent copy (SorlinPrefs) and the set-options
/// command's values (SorlinSetPrefsData), which differ only in PreDirty and streaming.
class SorlinPrefsValues : public CPMUnknown<ISorlinPrefs> {
public:
    // Every option starts as kTrue until SetOptions or a stream read replaces it.
    explicit SorlinPrefsValues(IPMUnknown* boss) : CPMUnknown<ISorlinPrefs>(boss) { values_.fill(kTrue); }

    void SetOptions(bool16 redefineStyle, bool16 replaceInTints, bool16 replaceInGradients,
                    bool16 replaceInStroke, bool16 replaceInFill, bool16 replaceInGap, bool16 replaceInText,
                    bool16 replaceInTables, bool16 replaceInEffects) override;
    bool16 GetRedefineStyle() const override { return values_[0]; }
    bool16 GetReplaceInTints() const override { return values_[1]; }
    bool16 GetReplaceInGradients() const override { return values_[2]; }
    bool16 GetReplaceInStroke() const override { return values_[3]; }
    bool16 GetReplaceInFill() const override { return values_[4]; }
    bool16 GetReplaceInGap() const override { return values_[5]; }
    bool16 GetReplaceInText() const override { return values_[6]; }
    bool16 GetReplaceInTables() const override { return values_[7]; }
    bool16 GetReplaceInEffects() const override { return values_[8]; }

protected:
    /// Called before the values change.
    virtual void BeforeChange() {}
    // Index order is redefine style, tints, gradients, stroke, fill, gap, text, tables and
    // effects; SetOptions, the getters and streaming all depend on it.
    std::array<bool16, 9> values_;
};

// Adds nothing to SorlinPrefsValues, so setting its options never calls PreDirty.
class SorlinSetPrefsData : public SorlinPrefsValues {
public:
    using SorlinPrefsValues::SorlinPrefsValues;
};

class SorlinPrefs : public SorlinPrefsValues {
public:
    using SorlinPrefsValues::SorlinPrefsValues;
    /// Nine booleans, in option order.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

protected:
    // PreDirty runs before each change, so the persistent copy is marked modified.
    void BeforeChange() override { PreDirty(); }
};
