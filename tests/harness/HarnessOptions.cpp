/*
 * Turns the words after a harness command into a map from option to text. Names are checked while
 * the map is built, but a value is checked only when a getter asks for it as a number, a language
 * or a size.
 */
#include "harness/HarnessOptions.h"

#include <charconv>
#include <stdexcept>

#include "support/game/GameDriver.h"

namespace undercut {

HarnessOptions::HarnessOptions(std::span<char*> arguments, std::string_view usage) {
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string name = arguments[i];
        // The added space stops a shortened name from passing: `--season` is not found in a usage
        // that lists only `--seasons N`.
        const bool known = name == "--seed" || (name.starts_with("--") && usage.find(name + ' ') != usage.npos);
        if (!known) throw std::invalid_argument("Unknown option " + name);
        if (i + 1 == arguments.size()) throw std::invalid_argument(name + " needs a value");
        // An option given twice keeps its last value.
        values[name] = arguments[i + 1];
    }
}

std::string HarnessOptions::GetText(const std::string& name, const std::string& fallback) const {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

int HarnessOptions::GetInt(const std::string& name, int fallback) const {
    const std::string text = GetText(name, std::to_string(fallback));
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parser stops at the first character that does not belong to the number. For "12x" that
    // is the x, which is refused; for "12" it is the null that ends the string. A number too large
    // for an int sets the error.
    if (error != std::errc{} || *end != '\0') throw std::invalid_argument(name + " needs a whole number");
    return number;
}

GameDriverOptions HarnessOptions::GetDriverOptions() const {
    GameDriverOptions driver{.seed = GetSeed(), .dataDirectory = GetText("--data-dir")};
    const auto language = ParseLanguage(GetText("--language", "English"));
    if (!language) throw std::invalid_argument("--language needs the English name of a language, such as German");
    driver.language = *language;
    if (!driver.window.SetSize(GetText("--size", "1280x720"))) throw std::invalid_argument("--size needs WxH");
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none.
    driver.window.offscreen = !display || !*display;
    return driver;
}

}  // namespace undercut
