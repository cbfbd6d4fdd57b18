// How scene classes bind what their files name. Each class lists its file's
// members in one MemberTable ({member name, field}, a reference held in the
// field) and its selectors and call-backs in OperationTables ({name, member
// operation taking the sender}). A plain object inside a class that keeps
// nodes of its own (a part) lists them in a table of its own, which the class
// adds to its table with withPart. Names match exactly. A member of the wrong
// node kind is logged as a failed assertion with the source file, operation
// and line where the table is written, and never kept.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/nodes/Node.h"
#include "stage/reader/CustomClassInterfaces.h"

// Where a table is written, for the assertion log line.
struct BindSite {
    const char* file;
    const char* operation;
    int line;
};
#define CCB_BIND_SITE (BindSite{__FILE__, __func__, __LINE__})

// Logs a member of the wrong kind.
void logWrongMemberKind(const std::string& memberName, const BindSite& site);

// `pattern` with its one %d replaced by first, first + 1, ...: `count` names.
std::vector<std::string> numberedNames(const char* pattern, int first, std::size_t count);

// One member name and the field of a C that keeps its node.
template <typename C>
class MemberField {
public:
    template <typename T>
    MemberField(std::string name, stage::RefPtr<T> C::*field)
        : name(std::move(name)),
          keep([field](C& self, stage::Node* node) { return holdAs(self.*field, node); }) {}

    // Element `index` of an array of fields.
    template <typename Array>
    MemberField(std::string name, Array C::*fields, std::size_t index)
        : name(std::move(name)), keep([fields, index](C& self, stage::Node* node) {
              return holdAs((self.*fields)[index], node);
          }) {}

    // A field of the part `partOf(self)` of a C: a plain object that keeps
    // nodes of its own and lists them in its own table.
    template <typename Part, typename PartOf>
    MemberField(const MemberField<Part>& field, PartOf partOf)
        : name(field.memberName()), keep([field, partOf](C& self, stage::Node* node) {
              return field.hold(partOf(self), node);
          }) {}

    const std::string& memberName() const { return name; }
    // True, with the field holding `node`, when the node is of the field's kind.
    bool hold(C& self, stage::Node* node) const { return keep(self, node); }

private:
    template <typename T>
    static bool holdAs(stage::RefPtr<T>& field, stage::Node* node) {
        T* typed = dynamic_cast<T*>(node);
        if (!typed) return false;
        field = typed;
        return true;
    }

    std::string name;
    std::function<bool(C&, stage::Node*)> keep;
};

// Every member a scene class binds.
template <typename C>
class MemberTable {
public:
    MemberTable(BindSite site, std::initializer_list<MemberField<C>> fields)
        : site(site), fields(fields) {}

    // Adds element k of the array `fields` under names[k]; an empty name
    // leaves its element unbound.
    template <typename Array>
    MemberTable& withArray(Array C::*array, const std::vector<std::string>& names) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (!names[k].empty()) fields.emplace_back(names[k], array, k);
        }
        return *this;
    }

    // Adds every field of `table`, kept in the part `partOf(self)` of a C
    // (`partOf` maps a C& to the Part&).
    template <typename Part, typename PartOf>
    MemberTable& withPart(PartOf partOf, const MemberTable<Part>& table) {
        for (const MemberField<Part>& field : table.fields) fields.emplace_back(field, partOf);
        return *this;
    }
    // The same for the part held in the field `part`.
    template <typename Part>
    MemberTable& withPart(Part C::*part, const MemberTable<Part>& table) {
        return withPart([part](C& self) -> Part& { return self.*part; }, table);
    }

    // True, with the matching field holding `node`, when `memberName` is in
    // the table and the node is of its field's kind; the wrong kind is logged.
    bool bind(C& self, const std::string& memberName, stage::Node* node) const {
        for (const MemberField<C>& field : fields) {
            if (field.memberName() != memberName) continue;
            if (field.hold(self, node)) return true;
            logWrongMemberKind(memberName, site);
            return false;
        }
        return false;
    }

    // The member names, in table order.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const MemberField<C>& field : fields) all.push_back(field.memberName());
        return all;
    }

private:
    template <typename>
    friend class MemberTable;

    BindSite site;
    std::vector<MemberField<C>> fields;
};

// Named operations of a C, each called with its sender: the selectors of its
// buttons (Sender = stage::Ref) or its timelines' call-backs (stage::Node).
template <typename C, typename Sender>
class OperationTable {
public:
    using Operation = void (C::*)(Sender*);
    using Entry = std::pair<const char*, Operation>;

    OperationTable(std::initializer_list<Entry> entries) : entries(entries) {}

    // The handler calling the operation named `name` on `self`; empty when none is.
    std::function<void(Sender*)> find(C* self, const std::string& name) const {
        for (const Entry& entry : entries) {
            if (name != entry.first) continue;
            const Operation operation = entry.second;
            return [self, operation](Sender* sender) { (self->*operation)(sender); };
        }
        return {};
    }

private:
    std::vector<Entry> entries;
};

template <typename C>
using SelectorTable = OperationTable<C, stage::Ref>;
template <typename C>
using CallbackTable = OperationTable<C, stage::Node>;
