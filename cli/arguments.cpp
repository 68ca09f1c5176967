#include "cli/arguments.h"

#include <cstring>

ArgumentList::ArgumentList(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i]);
}

ArgumentList::ArgumentList(std::vector<std::string> args) : args_(std::move(args)) {}

bool ArgumentList::next() {
    if (failed()) return false;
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

std::string ArgumentList::name() const {
    const std::string& arg = current();
    if (arg.compare(0, 2, "--") != 0) return arg;
    return arg.substr(0, arg.find('='));
}

bool ArgumentList::named(std::initializer_list<const char*> names) const {
    if (operand_) return false;
    const std::string own = name();
    for (const char* n : names)
        if (own == n) return true;
    return false;
}

bool ArgumentList::flag(std::initializer_list<const char*> names) {
    if (!named(names)) return false;
    if (current().size() != name().size()) fail(name() + " takes no value");
    return true;
}

bool ArgumentList::option(std::initializer_list<const char*> names, const char* what, std::string* value) {
    if (!named(names)) return false;
    const std::string own = name();
    if (current().size() != own.size()) {
        *value = current().substr(own.size() + 1);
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
