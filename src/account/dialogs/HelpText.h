// The rich text of the help and about panels, packaged as XML: a root "helptxt" with one "item" for each run.
#pragma once

#include <string_view>
#include <vector>

#include "common/text/TextType.h"
#include "engine/io/XmlElement.h"
#include "engine/widgets/ScrollView.h"

namespace help {

/// Appends the runs of the file; nothing, with a log line, when it cannot be read or is not of this kind.
void readRuns(std::string_view file, std::vector<TextType>& runs);
/// The same for a document that has been read; `file` names it in the log.
void appendRuns(const engine::XmlElement& root, std::string_view file, std::vector<TextType>& runs);

/// Lays the runs out in a vertical scroll view that fills `box` but for a margin, scrolled to the top.
engine::Ref<engine::ScrollView> makeView(std::span<const TextType> runs, engine::Size box);

}  // namespace help
