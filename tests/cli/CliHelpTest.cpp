// veltrano-cli's help and manual pages against its parser: every option the parser takes is
// told where a caller looks for it, in English and in Polish.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace clitest {
namespace {

// Whether the text names the option as a word of its own: "-y" is not named by "--yes".
bool Names(const std::string& text, const std::string& option) {
    auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
    for (std::size_t at = text.find(option); at != std::string::npos;
         at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if ((at == 0 || !part(text[at - 1])) && (end == text.size() || !part(text[end])))
            return true;
    }
    return false;
}

// A manual page's text with roff's escaped hyphens as hyphens and its font changes left out.
std::string Manual(const char* name) {
    std::ifstream in(std::string(VELTRANO_CLI_SOURCE_DIR) + "/" + name);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '-') continue;
        if (text[i] == '\\' && i + 2 < text.size() && text[i + 1] == 'f') {
            i += 2;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// Each command's options are in its help (help COMMAND; the options before the command in the
// whole help), in both languages, and every option is in both manual pages.
TEST(CliHelp, NamesEveryOptionTheParserTakes) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> parsed =
        cli::ParserOptions();
    ASSERT_GT(parsed.size(), 1u);
    for (const char* language : {"en", "pl"}) {
        for (const auto& [command, options] : parsed) {
            if (!command.empty() && options.empty()) continue;
            std::vector<std::string> args = {"--lang", language, "help"};
            if (!command.empty()) args.push_back(command);
            std::ostringstream out, err;
            ASSERT_EQ(cli::RunCli(args, out, err), 0) << command << ": " << err.str();
            for (const std::string& option : options)
                EXPECT_TRUE(Names(out.str(), option))
                    << option << " is not in the help of " << (command.empty() ? "" : "help ")
                    << command << " (" << language << "):\n"
                    << out.str();
        }
    }
    for (const char* page : {"veltrano-cli.1", "veltrano-cli.pl.1"}) {
        const std::string text = Manual(page);
        ASSERT_FALSE(text.empty()) << page;
        for (const auto& [command, options] : parsed) {
            if (!command.empty()) {
                EXPECT_TRUE(Names(text, command)) << command << " in " << page;
            }
            for (const std::string& option : options)
                EXPECT_TRUE(Names(text, option)) << option << " in " << page;
        }
    }
}

// The Polish page says its coding (man's preconv reads it in any locale), and neither page gives
// groff a warning.
TEST(CliHelp, ManualPagesReadWithoutWarnings) {
    std::ifstream in(std::string(VELTRANO_CLI_SOURCE_DIR) + "/veltrano-cli.pl.1");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, ".\\\" -*- coding: UTF-8 -*-");
    if (std::system("groff --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no groff";
    for (const char* page : {"veltrano-cli.1", "veltrano-cli.pl.1"}) {
        const std::string command = "LANG=C groff -k -ww -man -Tutf8 " +
                                    std::string(VELTRANO_CLI_SOURCE_DIR) + "/" + page +
                                    " 2>&1 >/dev/null";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string warnings;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) warnings += buffer;
        ::pclose(pipe);
        EXPECT_EQ(warnings, "") << page;
    }
}

}  // namespace
}  // namespace clitest
