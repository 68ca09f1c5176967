#pragma once
// Reads a command line the way the show and its tools all do: long options
// take their value as "--name value" or "--name=value", short ones as
// "-n value", "-nvalue" or "-n=value"; short options bundle as getopt's do
// ("-qo out.wav" is "-q -o out.wav"); "--" ends the options; the first
// mistake is kept as a one-line reason and stops the reading.
#include <initializer_list>
#include <string>
#include <vector>

class ArgumentList {
public:
    ArgumentList(int argc, const char* const* argv);  // argv[0] is the program
    explicit ArgumentList(std::vector<std::string> args);

    // Moves to the next argument; false when none is left or a mistake was
    // noted.
    bool next();
    // The current argument as given (all of a bundle of short options).
    const std::string& current() const { return args_[index_]; }
    // True for an operand: no leading "-", a lone "-", or anything after "--".
    bool operand() const;

    // True when the current argument is one of names; a value attached
    // with "=" is a mistake.
    bool flag(std::initializer_list<const char*> names);
    // True when the current argument is one of names; *value is what was
    // attached with "=" or else the next argument (a mistake when there is
    // none: "NAME needs WHAT").
    bool option(std::initializer_list<const char*> names, const char* what, std::string* value);

    // Notes a mistake; the first one noted is kept.
    void fail(const std::string& reason);
    // Notes the current argument as an option nobody knows.
    void reject();
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    // The current argument's option name: up to "=" for a long option,
    // "-" and the letter at short_at_ for a short one.
    std::string name() const;
    bool named(std::initializer_list<const char*> names) const;
    bool short_option() const;
    // What follows the current short option's letter in its argument.
    std::string after_letter() const;

    std::vector<std::string> args_;
    std::size_t index_ = 0;
    bool started_ = false;
    bool options_ended_ = false;
    bool operand_ = false;
    std::size_t short_at_ = 1;  // the letter of a bundle being read
    bool in_bundle_ = false;    // next() goes on within the current argument
    std::string error_;
};
