/*
 * Turns a JSON file into a Configuration, or stops at the first thing that is wrong.
 * ReadConfiguration parses the file and hands the document to ReadSettings, which walks its
 * members and passes the nested objects on to ReadRemoteSettings and ReadLevels. Each member
 * travels as a Setting, which checks type and range before giving out its value. Errors leave as
 * std::runtime_error, with the file's name put in front at the end.
 */
#include "app/configuration.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace kerb {
namespace {

using Json = nlohmann::json;

constexpr int kMostLevels = 1000;

/// One value of the file, with the way to it for error messages.
struct Setting {
    // Refers into the parsed document, which must outlive the Setting. The results are copied out
    // before ReadConfiguration drops the document.
    const Json& value;
    std::string key;
    std::string path;

    [[noreturn]] void Refuse(std::string_view why) const {
        // dump() quotes and escapes the path, so odd characters in a key cannot break up the
        // message. A count of 0 under levels reads: "levels.count" must be a whole number from 1
        // to 1000.
        throw std::runtime_error(fmt::format("{} {}", path.empty() ? "the file" : Json(path).dump(), why));
    }

    std::vector<Setting> Members() const {
        if (!value.is_object()) Refuse("must be an object");
        std::vector<Setting> members;
        // The library's default object is sorted by key, so of several mistakes in one object the
        // alphabetically first is reported, not the first in the file.
        for (const auto& [name, member] : value.items()) {
            members.push_back({member, name, path.empty() ? name : path + "." + name});
        }
        return members;
    }

    std::string Text() const {
        if (!value.is_string()) Refuse("must be a text");
        return value.get<std::string>();
    }

    std::string Address() const {
        std::string address = Text();
        const bool isWebAddress = address.starts_with("https://") || address.starts_with("http://");
        if (!address.empty() && !isWebAddress) Refuse("must begin with https:// or http://");
        return address;
    }

    bool Switch() const {
        if (!value.is_boolean()) Refuse("must be true or false");
        return value.get<bool>();
    }

    int Count(int most) const {
        // Compared as JSON values, before the narrowing to int, so a number too big for an int is
        // refused rather than wrapped. 3.0 is refused too, since it parses as a floating-point
        // number.
        if (!value.is_number_integer() || value < 1 || value > most) {
            Refuse(fmt::format("must be a whole number from 1 to {}", most));
        }
        return value.get<int>();
    }
};

Configuration::RemoteValues ReadRemoteSettings(const Setting& object) {
    Configuration::RemoteValues values;
    for (const Setting& setting : object.Members()) {
        if (setting.value.is_boolean()) {
            values[setting.key] = setting.Switch();
        } else if (setting.value.is_number()) {
            values[setting.key] = setting.value.get<double>();
        } else if (setting.value.is_string()) {
            values[setting.key] = setting.Text();
        } else {
            setting.Refuse("must be a number, a text, true or false");
        }
    }
    return values;
}

Configuration::Levels ReadLevels(const Setting& object) {
    Configuration::Levels levels;
    for (const Setting& setting : object.Members()) {
        if (setting.key == "time_trial") {
            levels.timeTrial = setting.Switch();
        } else if (setting.key == "more_cars") {
            levels.moreCars = setting.Switch();
        } else if (setting.key == "medical") {
            levels.medical = setting.Switch();
        } else if (setting.key == "count") {
            levels.count = setting.Count(kMostLevels);
        } else {
            // A misspelt name would otherwise leave the default in place unnoticed.
            setting.Refuse("is not a setting");
        }
    }
    return levels;
}

Configuration ReadSettings(const Json& document) {
    Configuration configuration;
    for (const Setting& setting : Setting{document}.Members()) {
        if (setting.key == "analytics_url") {
            configuration.analyticsUrl = setting.Address();
        } else if (setting.key == "promotion_url") {
            configuration.promotionUrl = setting.Address();
        } else if (setting.key == "ad_key") {
            configuration.adKey = setting.Text();
        } else if (setting.key == "ad_unit") {
            configuration.adUnit = setting.Text();
        } else if (setting.key == "remote_settings") {
            configuration.remoteSettings = ReadRemoteSettings(setting);
        } else if (setting.key == "levels") {
            configuration.levels = ReadLevels(setting);
        } else {
            setting.Refuse("is not a setting");
        }
    }
    return configuration;
}

/// The parser's complaint without its own label, and without its quote of the file, which may be the ad key.
std::string_view Complaint(const Json::exception& error) {
    std::string_view text = error.what();
    // Drops a label such as "[json.exception.parse_error.101] ". The view points into the
    // exception's own text, so it must be used while the exception lives.
    text.remove_prefix(text.find("] ") + 2);
    return text.substr(0, text.find("; last read"));
}

}  // namespace

Configuration ReadConfiguration(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        // On Linux a directory can be opened as a stream and fails only on reading, so it is asked
        // about separately.
        if (!stream || is_directory(file)) throw std::runtime_error("the file cannot be read");
        return ReadSettings(Json::parse(stream));
    } catch (const Json::exception& error) {
        // Json::exception does not derive from std::runtime_error, so without its own handler it
        // would escape without the file's name.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), Complaint(error)));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace kerb
