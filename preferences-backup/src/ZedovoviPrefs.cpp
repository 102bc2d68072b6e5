// Zedovovi's two settings, kept in "Zedovovi.config" (magic, version, two bool16). A file that
// does not read whole counts as missing (both true) and is left as it is.
#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "FileUtils.h"
#include "IPMStream.h"
#include "IZedovoviPrefs.h"
#include "InterfacePtr.h"
#include "ZedovoviFiles.h"

// Keeps the two flags in memory and writes both to the config file on every SetPrefs; only the
// constructor reads the file back.
class ZedovoviPrefs : public CPMUnknown<IZedovoviPrefs> {
public:
    explicit ZedovoviPrefs(IPMUnknown* boss) : CPMUnknown<IZedovoviPrefs>(boss) {
        const IDFile config = ZedovoviFiles::InFolder(kZedovoviConfigFile);
        if (!ZedovoviFiles::Exists(config)) {
            // With no config file, SetPrefs sets both members to true and also writes a new file,
            // so the next construction finds one to read.
            SetPrefs(kTrue, kTrue);
            return;
        }
        InterfacePtr<IPMStream> in(ZedovoviFiles::OpenRead(config));
        // A file that exists but cannot be opened leaves both members at their initial true.
        if (!in) return;
        int32 magic = 0, version = 0;
        bool16 preferences = kTrue, recentDocuments = kTrue;
        in->XferInt32(magic);
        in->XferInt32(version);
        in->XferBool(preferences);
        in->XferBool(recentDocuments);
        // Nothing is checked but the stream state: magic and version are only read to get past
        // them, and the flags are taken only if all four values read whole.
        if (in->GetStreamState() == kStreamStateGood) {
            preferences_ = preferences;
            recentDocuments_ = recentDocuments;
        }
        in->Close();
    }

    void SetPrefs(bool16 preferences, bool16 recentDocuments) override {
        // Any nonzero argument is stored as kTrue, so the getters answer only kTrue or kFalse.
        preferences_ = preferences ? kTrue : kFalse;
        recentDocuments_ = recentDocuments ? kTrue : kFalse;
        const IDFile config = ZedovoviFiles::InFolder(kZedovoviConfigFile);
        FileUtils::CreateFolderIfNeeded(config, kTrue);
        InterfacePtr<IPMStream> out(ZedovoviFiles::CreateWrite(config));
        // If the file cannot be created, the members still hold the new values, but only for this
        // run.
        if (!out) return;
        int32 magic = kZedovoviMagic, version = kZedovoviVersion;
        out->XferInt32(magic);
        out->XferInt32(version);
        out->XferBool(preferences_);
        out->XferBool(recentDocuments_);
        out->Close();
    }
    bool16 GetZedovoviPreferences() const override { return preferences_; }
    bool16 GetZedovoviRecentDocuments() const override { return recentDocuments_; }

private:
    bool16 preferences_ = kTrue;
    bool16 recentDocuments_ = kTrue;
};

CREATE_PMINTERFACE(ZedovoviPrefs, kZedovoviPrefsImpl);
