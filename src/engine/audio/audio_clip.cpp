/*
 * Reads every document of a folder into clips on first use and keeps them in a static map, from
 * which later calls are answered.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <map>

#include "engine/audio/score.h"
#include "engine/audio/sound_recipe.h"
#include "engine/data/document.h"

namespace engine {

const std::vector<std::shared_ptr<const AudioClip>>& AudioClip::LoadAll(std::string_view folder) {
  static std::map<std::string, std::vector<std::shared_ptr<const AudioClip>>, std::less<>> folders;
  if (const auto found = folders.find(folder); found != folders.end()) return found->second;

  // Filled apart from the map, so that a failure while reading leaves no half-loaded folder
  // behind.
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const std::string& file : ListDataFiles(folder)) {
    ReadDocument(fmt::format("{}/{}.xml", folder, file), "clips", [&](const Node& root) {
      for (const Node* sound : root.Children("sound")) clips.push_back(std::make_shared<SoundRecipe>(*sound));
      for (const Node* music : root.Children("music")) clips.push_back(Score::Read(*music));
    });
  }
  // References into a std::map survive later insertions.
  return folders.emplace(folder, std::move(clips)).first->second;
}

}  // namespace engine
