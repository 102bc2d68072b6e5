#include "compose/StoryComposition.h"
namespace pagehost::compose {
std::unique_ptr<ComposeSource> MakeStorySource(IDataBase*, UID) { return nullptr; }
}  // namespace pagehost::compose
namespace pagehost::compose {
void ObserveStory(IDataBase*, UID) {}
}  // namespace pagehost::compose
