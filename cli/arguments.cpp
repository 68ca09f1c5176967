#include "cli/arguments.h"

#include <cstring>

ArgumentList::ArgumentList(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i]);
}

ArgumentList::ArgumentList(std::vector<std::string> args) : args_(std::move(args)) {}

bool ArgumentList::next() {
    if (failed()) return false;
    if (in_bundle_) {
        in_bundle_ = false;
        return true;
    }
    short_at_ = 1;
    if (started_) ++index_;
    started_ = true;
    if (!options_ended_ && index_ < args_.size() && args_[index_] == "--") {
        options_ended_ = true;
        ++index_;
    }
    if (index_ >= args_.size()) return false;
    const std::string& arg = args_[index_];
    operand_ = options_ended_ || arg.empty() || arg[0] != '-' || arg == "-";
    return true;
}

bool ArgumentList::operand() const { return operand_; }

bool ArgumentList::short_option() const {
    const std::string& arg = current();
    return !operand_ && arg.size() >= 2 && arg[1] != '-';
}

std::string ArgumentList::name() const {
    const std::string& arg = current();
    if (short_option()) return std::string("-") + arg[short_at_];
    return arg.substr(0, arg.find('='));
}

std::string ArgumentList::after_letter() const { return current().substr(short_at_ + 1); }

bool ArgumentList::named(std::initializer_list<const char*> names) const {
    if (operand_) return false;
    const std::string own = name();
    for (const char* n : names)
        if (own == n) return true;
    return false;
}

bool ArgumentList::flag(std::initializer_list<const char*> names) {
    if (!named(names)) return false;
    if (short_option()) {
        const std::string rest = after_letter();
        if (rest.starts_with("=")) fail(name() + " takes no value");
        // The next letter is an option of its own.
        if (!rest.empty()) ++short_at_, in_bundle_ = true;
    } else if (current().size() != name().size()) {
        fail(name() + " takes no value");
    }
    return true;
}

bool ArgumentList::option(std::initializer_list<const char*> names, const char* what, std::string* value) {
    if (!named(names)) return false;
    const std::string own = name();
    const std::string attached = short_option() ? after_letter() : current().substr(own.size());
    if (!attached.empty()) {
        *value = attached.substr(attached[0] == '=' ? 1 : 0);
    } else if (index_ + 1 < args_.size()) {
        *value = args_[++index_];
    } else {
        value->clear();
        fail(own + " needs " + what);
    }
    return true;
}

void ArgumentList::fail(const std::string& reason) {
    if (error_.empty()) error_ = reason;
}

void ArgumentList::reject() {
    fail(operand_ ? "unexpected argument \"" + current() + "\"" : "unknown option " + name());
}
