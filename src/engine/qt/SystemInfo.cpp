/*
 * Answers questions about the computer from Qt and the system, with fixed entries for what is not
 * looked up. Describe returns a list of facts, each holding a name, a text and a number.
 */
#include <unistd.h>

#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <QUuid>

#include "engine/platform/SystemInfo.h"

namespace undercut {

std::vector<SystemInfo::Fact> SystemInfo::Describe() {
    // The unit goes into the text alone: 8192 with " MB" gives "8192 MB" and the number 8192.
    const auto count = [](const char* name, int number, const char* unit = "") {
        return Fact{name, std::to_string(number) + unit, number};
    };
    // The number is 1 for "yes" and 0 for "no".
    const auto ability = [](const char* name, bool has) { return Fact{name, has ? "yes" : "no", has}; };
    const bool isAccelerated = QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
    // Pages times bytes per page, then shifted down to units of 1048576 bytes. 2097152 pages of
    // 4096 bytes give 8192. Narrowing to int comes after the shift, as the byte count would not
    // fit.
    const auto memoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    // The toolkit does not tell which graphics card it draws with.
    return {
        {"Model", "PC"},
        {"Name", "Computer"},
        {"Type", "Desktop"},
        count("Graphics id", 0),
        count("Graphics vendor id", 0),
        {"Graphics name", "Unknown"},
        {"Graphics vendor", "Unknown"},
        {"Graphics version", isAccelerated ? "OpenGL" : "Software"},
        count("Shader level", 0),
        count("Graphics memory", 0, " MB"),
        count("System memory", memoryMb, " MB"),
        {"Language", GetLocaleName()},
        {"Operating system", QSysInfo::prettyProductName().toStdString()},
        {"Processor", QSysInfo::currentCpuArchitecture().toStdString()},
        count("Processor count", QThread::idealThreadCount()),
        ability("Accelerometer", false),
        ability("Location", false),
        ability("Vibration", false),
        ability("Render textures", isAccelerated),
        ability("Image effects", isAccelerated),
        ability("Shadows", isAccelerated),
    };
}

std::string SystemInfo::GetLocaleName() {
    // Language and territory joined by an underscore, such as "en_GB".
    return QLocale::system().name().toStdString();
}

Vector2 SystemInfo::GetDisplaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is a default Vector2. Qt measures in device-independent pixels, so
    // a scaled display reports fewer than it physically has.
    return screen ? Vector2(static_cast<float>(screen->size().width()), static_cast<float>(screen->size().height()))
                  : Vector2();
}

std::string SystemInfo::CreateIdentifier() {
    // 32 hexadecimal digits without braces or dashes, new on each call.
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

}  // namespace undercut
