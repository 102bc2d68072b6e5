/*
 * One implementation serves both the story mark and the workspace preferences; each getter returns
 * what its setter last stored, unchecked.
 */
#pragma once
#include "CPMUnknown.h"
#include "IDrevanPluginData.h"

/// The story mark and the preferences: plain fields, no dirty marking, nothing streamed.
class DrevanPluginData : public CPMUnknown<IDrevanPluginData> {
public:
    explicit DrevanPluginData(IPMUnknown* boss) : CPMUnknown<IDrevanPluginData>(boss) {}
    void SetFlag(bool16 value) override { flag_ = value; }
    bool16 GetFlag() const override { return flag_; }
    void SetAppendPage(bool16 value) override { appendPage_ = value; }
    bool16 GetAppendPage() const override { return appendPage_; }
    void SetUseTemplate(bool16 value) override { useTemplate_ = value; }
    bool16 GetUseTemplate() const override { return useTemplate_; }
    void SetPagePlacement(int32 value) override { pagePlacement_ = value; }
    int32 GetPagePlacement() const override { return pagePlacement_; }
    void SetRemoveFlag(bool16 value) override { removeFlag_ = value; }
    bool16 GetRemoveFlag() const override { return removeFlag_; }

private:
    // On a story this is the mark; in the preferences it is the resize choice that the panel and
    // the overset handling read.
    bool16 flag_ = kFalse;
    bool16 appendPage_ = kTrue;
    // Panel mapping: 1 after the section, 2 at the end, any other value after the page.
    int32 pagePlacement_ = 0;
    bool16 useTemplate_ = kFalse;
    bool16 removeFlag_ = kTrue;
};
