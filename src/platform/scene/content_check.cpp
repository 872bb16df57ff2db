/*
 * Builds the project's content once to bring its mistakes to light: data first, then templates,
 * then the scenes of the build list, and last the CheckContent phase. The template-use check is
 * opened before the first build and finished after the last step, so it spans everything in
 * between.
 */
#include "platform/scene/content_check.h"

#include <fmt/format.h>

#include <set>

#include "platform/assets/assets.h"
#include "platform/assets/content.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/scene/scene_builder.h"

namespace engine {
namespace {

void CheckTemplates() {
    for (const Document* document : Content::Documents("templates")) {
        const Document* first = Content::FindDocuments("templates", document->name).front();
        // Compared by address: the first document of a name passes, and a later one is reported
        // with the place of the first.
        if (first != document) {
            ReportContentError(document->source, fmt::format("the template '{}' is already at {}", document->name,
                                                             first->source.ToString()));
        } else if (document->Root()["abstract"].AsBool() != true) {
            Template<>(document->name).Prototype();
        }
    }
}

void CheckData() {
    std::set<std::pair<std::string, std::string>> seen;
    for (const Document* document : Content::Documents("data")) {
        const Node& root = document->Root();
        // Documents without a class do not take part in the duplicate check, and the same name may
        // occur once for each class.
        if (root.Find("class") && !seen.emplace(document->name, root["class"].Text()).second) {
            ReportContentError(document->source, fmt::format("there is already an asset '{}'", document->name));
        }
    }
    Assets::All<Asset>();
}

}  // namespace

void CheckAllContent() {
    SceneBuilder::CheckTemplateUses();
    Guard(nullptr, CheckData);
    Guard(nullptr, CheckTemplates);
    for (const std::string& name : Scenes::BuildList()) {
        // Each scene has a Guard of its own and is destroyed as soon as it is built, so the next
        // one does not find it.
        Guard(nullptr, [&] {
            Entity* holder = SceneBuilder::BuildScene(name);
            if (holder) return DestroyNow(*holder);
            ReportContentError(Content::Project()["firstScenes"].GetSource(),
                               fmt::format("there is no scene '{}'", name));
        });
    }
    Application::RunPhase(Phase::CheckContent);
    SceneBuilder::FinishTemplateChecks();
}

}  // namespace engine
