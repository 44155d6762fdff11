/*
 * Maps names to type-erased callables, so code holding only a Component can call a method of its
 * derived class. For hands an empty table to the class's RegisterMethods, where the member
 * pointer's signature picks the Add overload; its lambda converts the argument and casts the
 * component back. In the Entry that Find yields, void methods fill call and those returning
 * Routine fill routine, leaving the other empty.
 */
#pragma once
// Methods a component class lets the engine call by name: timed calls, messages from
// animation events, buttons bound by name, state routines started by name.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace vrpg {

class Component;
class Routine;

using MethodArg = std::variant<std::monostate, int, float, std::string>;

// Together with equal_to<> in the map, is_transparent lets Find look up a string_view without
// building a std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class MethodTable {
  public:
    using Call = std::function<void(Component&, const MethodArg&)>;
    using StartCall = std::function<Routine(Component&, const MethodArg&)>;
    struct Entry {
        Call call;          // plain method
        StartCall routine;  // or a routine to start
    };

    template <class C>
    void Add(std::string name, void (C::*m)()) {
        Put(std::move(name), {[m](Component& c, const MethodArg&) { (Self<C>(c).*m)(); }, {}});
    }
    template <class C>
    void Add(std::string name, void (C::*m)(int)) {
        // The argument is converted at call time, so the text "12" reaches the method as 12.
        Put(std::move(name), {[m](Component& c, const MethodArg& a) { (Self<C>(c).*m)(AsInt(a)); }, {}});
    }
    template <class C>
    void Add(std::string name, void (C::*m)(float)) {
        Put(std::move(name), {[m](Component& c, const MethodArg& a) { (Self<C>(c).*m)(AsFloat(a)); }, {}});
    }
    template <class C>
    void Add(std::string name, void (C::*m)(const std::string&)) {
        Put(std::move(name), {[m](Component& c, const MethodArg& a) { (Self<C>(c).*m)(AsString(a)); }, {}});
    }
    template <class C>
    void Add(std::string name, void (C::*m)(std::string)) {
        Put(std::move(name), {[m](Component& c, const MethodArg& a) { (Self<C>(c).*m)(AsString(a)); }, {}});
    }
    template <class C>
    void Add(std::string name, Routine (C::*m)()) {
        Put(std::move(name), {{}, [m](Component& c, const MethodArg&) { return (Self<C>(c).*m)(); }});
    }
    template <class C>
    void Add(std::string name, Routine (C::*m)(int)) {
        Put(std::move(name),
            {{}, [m](Component& c, const MethodArg& a) { return (Self<C>(c).*m)(AsInt(a)); }});
    }

    // The pointer stays valid while other names are added, since map nodes do not move, but not
    // beyond the table's life.
    const Entry* Find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // Builds the table of a component class from its static RegisterMethods, if it has one.
    template <class T>
    static MethodTable For() {
        MethodTable t;
        // The lookup also finds an inherited RegisterMethods; a class declaring its own hides the
        // base's and must call it to keep those names.
        if constexpr (requires { T::RegisterMethods(t); }) T::RegisterMethods(t);
        return t;
    }

    static int AsInt(const MethodArg& a);
    static float AsFloat(const MethodArg& a);
    static std::string AsString(const MethodArg& a);

  private:
    template <class C>
    static C& Self(Component& c) {
        // Unchecked, so a table must be used only with components of the class it was built for or
        // its subclasses.
        return static_cast<C&>(c);
    }
    // A repeated name replaces the earlier entry, so the last Add wins.
    void Put(std::string name, Entry e) { entries_[std::move(name)] = std::move(e); }

    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
};

}  // namespace vrpg
