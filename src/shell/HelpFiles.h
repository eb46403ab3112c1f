#pragma once

#include <QString>

// Help documents: one file per language in the program folder (KryonvelD.hlp, KryonvelE.hlp,
// KryonvelF.hlp), each an HTML document in which topic n is the section with the anchor
// "topic<n>".
namespace HelpFiles {

inline constexpr int ContentsTopic = 1;
inline constexpr int SelectionWindowTopic = 10000;
inline constexpr int OptionsTopic = 30000;
inline constexpr int PrintTopic = 60000;

// The help file of a language: the full path of its file when the language is 1, 2 or 3 and
// the file exists, otherwise the bare name "KryonvelD.hlp" (which the help window then reports
// as missing).
QString SelectHelpFile(const QString& programFolder, int language);

QString topicAnchor(int topic);

// True when the document holds an anchor for the topic (as name or id).
bool containsTopic(const QString& html, int topic);

} // namespace HelpFiles
