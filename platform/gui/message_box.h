#pragma once
// Messages to the player and the browser.
#include <functional>
#include <string>

namespace platform {

// Shows text in a modal message box with an OK button; returns when it is dismissed.
void MsgBox(const std::string& text);
// Tests (and headless runs) take the messages instead of a box: a handler replaces the box
// while installed; an empty function brings the box back.
void SetMsgBoxHandler(std::function<void(const std::string&)> handler);

// Opens a web address in the user's browser; false when no browser took it.
bool ShowURL(const std::string& url);
// Tests take the addresses instead of a browser; an empty function brings the browser back.
void SetShowURLHandler(std::function<void(const std::string&)> handler);

}  // namespace platform
