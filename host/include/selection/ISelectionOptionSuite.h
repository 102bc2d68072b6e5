#pragma once
// The host's option suite (0x1E6): one two-valued option of the selection, 1 or 2.
#include "object/IPMUnknown.h"

class ISelectionOptionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1E6 };
    enum { kOptionOff = 1, kOptionOn = 2 };
    /// Whether the option can be changed now (something is selected).
    virtual bool16 CanSetOption() const = 0;
    /// Always 2 values: kOptionOff and kOptionOn.
    virtual int32 CountOptionValues() const = 0;
    /// Whether `value` is one of them.
    virtual bool16 IsValidOption(int32 value) const = 0;
    /// The option's value: kOptionOff until set. It belongs to the context's selection and
    /// outlives changes of what is selected for the rest of the run.
    virtual int32 GetOption() const = 0;
    /// Sets it; a value other than 1 or 2 changes nothing.
    virtual void SetOption(int32 value) = 0;
};
