/*
 * Shows messages and opens web addresses, each through a handler kept in a function-local static.
 * When a handler is set, it takes the call in place of the box or browser; an empty function
 * brings the default back.
 */
#include "platform/gui/message_box.h"

#include "platform/gui/nested_loops.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace platform {
namespace {

std::function<void(const std::string&)>& msgBoxHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::function<void(const std::string&)>& urlHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void MsgBox(const std::string& text)
{
    // Made before the handler check, so the handler also counts as a modal wait; the loop's
    // destructor then takes up the work held back meanwhile.
    ModalLoop modal;  // the box waits for the player, and so does a handler that stands in for it
    if (msgBoxHandler()) {
        msgBoxHandler()(text);
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void SetMsgBoxHandler(std::function<void(const std::string&)> handler) { msgBoxHandler() = std::move(handler); }

bool ShowURL(const std::string& url)
{
    if (urlHandler()) {
        urlHandler()(url);
        // The handler path always reports success, unlike openUrl.
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void SetShowURLHandler(std::function<void(const std::string&)> handler) { urlHandler() = std::move(handler); }

}  // namespace platform
