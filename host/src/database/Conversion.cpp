/*
 * Moves stored implementation bytes from one format version to another by chaining steps that a
 * plugin's conversion providers offer. ProvidersOf builds those providers from the run's resources
 * for the plugin. ConvertData then walks version by version, taking at each point the first step
 * that starts at the current version and goes up. A step that applies to the implementation
 * rewrites the bytes through memory streams; one that does not only moves the version on. The base
 * ConvertImplementation copies its input to its output unchanged.
 */
#include "database/ConversionProvider.h"
#include "object/CreateObject.h"
#include "object/RunContext.h"
#include "object/InterfacePtr.h"
#include "stream/StreamFactory.h"
#include "database/DataBaseInternal.h"

// Copies in 4096-byte blocks until a read comes back short. A short write, or an output stream
// left in a bad state, gives kFalse.
bool16 CConversionProvider::ConvertImplementation(int32, ImplementationID, IPMStream* in, IPMStream* out) {
    if (!in || !out) return kFalse;
    uint8 buffer[4096];
    for (;;) {
        const int32 read = in->XferByte(buffer, sizeof buffer);
        if (read > 0 && out->XferByte(buffer, read) != read) return kFalse;
        if (read < static_cast<int32>(sizeof buffer)) break;
    }
    return out->GetStreamState() == kStreamStateGood ? kTrue : kFalse;
}

namespace pagehost::db {
namespace {

std::vector<InterfacePtr<IConversionProvider>> ProvidersOf(const RunContext* run, PluginID plugin) {
    std::vector<InterfacePtr<IConversionProvider>> providers;
    const res::ResourceSet* set = run ? run->Resources(plugin) : nullptr;
    if (!set) return providers;
    for (const res::ClassDescription& cls : set->classes) {
        // Add-in class descriptions are skipped.
        if (cls.addIn) continue;
        for (const res::InterfaceBinding& binding : cls.bindings) {
            if (PMIID(binding.interfaceID) != IID_ICONVERSIONPROVIDER) continue;
            InterfacePtr<IConversionProvider> provider(
                AdoptAs<IConversionProvider>(::CreateObject(ClassID(cls.classID), IID_ICONVERSIONPROVIDER)));
            // A provider is kept only when it reports the asked-for plugin ID itself, even though
            // it was found in that plugin's resources.
            if (provider && provider->GetPluginID() == plugin) providers.push_back(provider);
        }
    }
    return providers;
}

}  // namespace

bool ConvertData(const RunContext* run, PluginID plugin, ImplementationID impl, res::Version from,
                 res::Version to, std::vector<uint8>& data, std::string& failure) {
    const std::vector<InterfacePtr<IConversionProvider>> providers = ProvidersOf(run, plugin);
    FormatVersion at{from.major, from.minor};
    const FormatVersion target{to.major, to.minor};
    // Each step must start where the data is; versions only go up, so the walk ends.
    while (!(at == target)) {
        bool stepped = false;
        for (const auto& provider : providers) {
            for (int32 i = 0; i < provider->CountConversions() && !stepped; ++i) {
                FormatVersion stepFrom, stepTo;
                if (!provider->GetConversion(i, stepFrom, stepTo) || !(stepFrom == at)) continue;
                // Steps that do not raise the version are passed over. At 2.1, a step to 2.1 or to
                // 1.9 is skipped and a step to 3.0 is taken.
                if (stepTo.major < at.major || (stepTo.major == at.major && stepTo.minor <= at.minor))
                    continue;
                // A step that does not apply to this implementation still advances `at`, but
                // leaves the bytes as they are.
                if (provider->AppliesTo(i, impl)) {
                    InterfacePtr<IPMStream> in(stream::NewMemoryReadStream(data));
                    InterfacePtr<IPMStream> out(stream::NewMemoryWriteStream());
                    if (!in || !out || !provider->ConvertImplementation(i, impl, in.get(), out.get())) {
                        failure = "the conversion from " + std::to_string(stepFrom.major) + "." +
                                  std::to_string(stepFrom.minor) + " failed";
                        return false;
                    }
                    const std::vector<uint8>* converted = stream::MemoryStreamBytes(out.get());
                    if (!converted) {
                        failure = "the conversion from " + std::to_string(stepFrom.major) + "." +
                                  std::to_string(stepFrom.minor) + " wrote nothing";
                        return false;
                    }
                    // The converted bytes replace `data` and become the input of the next step.
                    data = *converted;
                }
                at = stepTo;
                stepped = true;
            }
            // The first provider, in resource order, that offers a usable step wins for that
            // version.
            if (stepped) break;
        }
        if (!stepped) {
            failure = "no conversion from " + std::to_string(at.major) + "." + std::to_string(at.minor);
            return false;
        }
    }
    return true;
}

}  // namespace pagehost::db
