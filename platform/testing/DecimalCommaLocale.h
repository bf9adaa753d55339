#pragma once
// Puts the test program under a locale with a decimal comma (German), as a
// user's desktop may: built into a scratch folder with localedef, since the
// machine need not have it installed. The old locale comes back when the
// object goes.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class DecimalCommaLocale {
public:
    DecimalCommaLocale() = default;
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // False when the locale cannot be built or set here.
    bool Enter()
    {
        const std::filesystem::path& folder = Built().folder;
        if (folder.empty())
            return false;
        ::setenv("LOCPATH", folder.c_str(), 1);
        m_previous = std::setlocale(LC_ALL, nullptr);
        return std::setlocale(LC_ALL, "de_DE") != nullptr && std::localeconv()->decimal_point[0] == ',';
    }

    ~DecimalCommaLocale()
    {
        if (!m_previous.empty())
            std::setlocale(LC_ALL, m_previous.c_str());
        ::unsetenv("LOCPATH");
    }

private:
    // Built once for the test program (localedef takes a while) and removed
    // when it ends; an empty folder when it cannot be built.
    struct Locale {
        Locale()
        {
            folder = std::filesystem::temp_directory_path() / ("qz-locale-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            const std::string build =
                "localedef -i de_DE -f ISO-8859-1 '" + (folder / "de_DE").string() + "' >/dev/null 2>&1";
            if (std::system(build.c_str()) != 0 && !std::filesystem::exists(folder / "de_DE"))
                Remove();
        }
        ~Locale() { Remove(); }
        void Remove()
        {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            folder.clear();
        }
        std::filesystem::path folder;
    };
    static const Locale& Built()
    {
        static const Locale locale;
        return locale;
    }

    std::string m_previous;
};
