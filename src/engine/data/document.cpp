/*
 * Turns parsed XML into a tree of nodes, carrying out the directives on the way. An Expander walks
 * the elements depth first and appends what each one makes to an output list, so an element may
 * yield no node, one or several. A Scope carries variables, slot and depth downwards, while macros
 * and styles belong to the Expander and gather as the walk meets them: a definition must be
 * reached before its first use. They are kept as pointers to elements, so the parsed XML must
 * outlive the expansion.
 */
#include "engine/data/document.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/data/expression.h"
#include "engine/data/xml_file.h"

namespace engine {
namespace {

// Includes, macros and styles can lead back to themselves, and this limit turns that into an error
// instead of an exhausted stack. Plain elements count as levels too.
constexpr int deepestNesting = 100;

// Any other text is true, even "no" or "False".
bool IsTrue(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

/// Attributes that steer the expansion and never reach a reader.
bool IsCondition(std::string_view attribute) { return attribute == "if" || attribute == "unless"; }

/// Works out the includes, variables, styles, macros and repeats of one document.
class Expander {
 public:
  // The root bypasses Expand, so it yields exactly one node: its conditions are not tested and its
  // name is not taken for a directive.
  Node ExpandRoot(const XmlElement& root) {
    Variables variables;
    return ExpandPlain(root, {variables});
  }

 private:
  /// What a macro was given between its tags, waiting for the macro's <slot/>.
  struct Slot {
    std::vector<Node> content;
    // While this is false after the macro's body, PassOn hands the content to the first element
    // made.
    bool filled = false;
  };

  // Copied on the way down, so a new depth or slot holds for one branch only. The variables are
  // shared by reference, which is how a let reaches the siblings after it.
  struct Scope {
    Variables& variables;
    Slot* slot = nullptr;
    int depth = 0;
  };

  using Nodes = std::vector<Node>;

  static std::string Value(const XmlElement& element, std::string_view attribute, const Scope& scope) {
    const std::string* text = element.Find(attribute);
    if (!text) element.source.Fail(fmt::format("<{}> needs the attribute {}", element.name, attribute));
    return Substitute(*text, scope.variables, element.source);
  }

  void ExpandChildren(const XmlElement& parent, Scope scope, Nodes& out) {
    if (++scope.depth > deepestNesting) parent.source.Fail("this includes or uses itself");
    for (const XmlElement& child : parent.children) Expand(child, scope, out);
  }

  void Expand(const XmlElement& element, const Scope& scope, Nodes& out) {
    // Conditions come before everything else, so an element left out defines nothing, and its
    // other attributes are not worked out. With both conditions present, both must let it through.
    if (element.Find("if") && !IsTrue(Value(element, "if", scope))) return;
    if (element.Find("unless") && IsTrue(Value(element, "unless", scope))) return;

    if (element.name == "include") return Include(element, scope, out);
    if (element.name == "repeat") return Repeat(element, scope, out);
    if (element.name == "let") return Bind(element, "", scope, scope.variables);
    if (element.name == "slot") return FillSlot(element, scope, out);
    if (element.name == "use") return Use(element, Value(element, "macro", scope), scope, out);
    if (element.name == "define") {
      // A second definition of the same name replaces the first for the uses that follow.
      macros[Value(element, "macro", scope)] = &element;
    } else if (element.name == "style") {
      styles[Value(element, "name", scope)] = &element;
    } else if (macros.contains(element.name)) {
      // The built-in names were tested first, so a macro that shares one of them can be reached
      // only through use.
      Use(element, element.name, scope, out);
    } else {
      out.push_back(ExpandPlain(element, scope));
    }
  }

  Node ExpandPlain(const XmlElement& element, const Scope& scope) {
    Node node(element.name, element.source);
    // Styles go in before the element's own attributes, so where both give a name, the element's
    // value is set last.
    ApplyStyles(element, scope, node);
    for (const auto& [name, text] : element.attributes) {
      if (!IsCondition(name) && name != "style") node.Set(name, Substitute(text, scope.variables, element.source));
    }
    node.SetText(Substitute(element.text, scope.variables, element.source));
    // The children get a layer of their own: a let among them ends with this element and does not
    // reach its text or attributes.
    Variables inner{&scope.variables};
    ExpandChildren(element, {inner, scope.slot, scope.depth}, node.MutableChildren());
    return node;
  }

  void ApplyStyles(const XmlElement& element, Scope scope, Node& node) {
    if (!element.Find("style")) return;
    if (++scope.depth > deepestNesting) element.source.Fail("this style uses itself");
    // Needs a variable of its own, because the pieces from Split point into it.
    const std::string names = Value(element, "style", scope);
    for (const std::string_view name : Split(names)) {
      const auto found = styles.find(std::string(name));
      if (found == styles.end()) element.source.Fail(fmt::format("there is no style {}", name));
      const XmlElement& style = *found->second;
      // The styles that a style builds on go in first, so its own attributes are set after theirs.
      ApplyStyles(style, scope, node);
      for (const auto& [key, text] : style.attributes) {
        // Worked out with the variables of the element that uses the style, not those where it was
        // defined.
        if (key != "name" && key != "style") node.Set(key, Substitute(text, scope.variables, style.source));
      }
    }
  }

  /// Makes a variable of every attribute but `except`.
  static void Bind(const XmlElement& element, std::string_view except, const Scope& scope, Variables& into) {
    for (const auto& [name, text] : element.attributes) {
      if (name == except || IsCondition(name)) continue;
      // A let binds into the very variables it reads, so a later attribute can use an earlier one:
      // a="2" b="{a*3}" makes b 6.
      into.own.emplace_back(name, Substitute(text, scope.variables, element.source));
    }
  }

  // The children of the file's root land directly in the output, and the root itself makes no
  // node. They get no slot, so a slot element there fails even when the include stands inside a
  // macro.
  void Include(const XmlElement& element, const Scope& scope, Nodes& out) {
    const std::string file = Value(element, "file", scope);
    const XmlElement* root = FindXmlFile(file);
    if (!root) element.source.Fail(fmt::format("there is no file {}", file));
    Variables arguments{&scope.variables};
    Bind(element, "file", scope, arguments);
    // Without arguments the file shares our scope, so that its variables reach us.
    ExpandChildren(*root, {arguments.own.empty() ? scope.variables : arguments, nullptr, scope.depth}, out);
  }

  void Repeat(const XmlElement& element, const Scope& scope, Nodes& out) {
    std::vector<std::string> items;
    if (element.Find("each")) {
      Parse(Value(element, "each", scope), items);
    } else if (int count = 0; Parse(Value(element, "count", scope), count)) {
      // A count of 3 gives the items 0, 1 and 2; zero or less gives none.
      for (int i = 0; i < count; ++i) items.push_back(std::to_string(i));
    } else {
      element.source.Fail("count must be a whole number");
    }
    // A repeat leaves no node on which an unread attribute could be noticed later, so unknown
    // names are refused here.
    for (const auto& [name, text] : element.attributes) {
      const bool known = name == "each" || name == "count" || name == "as" || name == "index" || IsCondition(name);
      if (!known) element.source.Fail(fmt::format("<repeat> has no attribute {}", name));
    }
    const std::string itemName = element.Find("as") ? *element.Find("as") : "i";
    for (std::size_t i = 0; i < items.size(); ++i) {
      // A new layer for each turn keeps a let in the body from leaking into the next turn.
      Variables turn{&scope.variables, {{itemName, items[i]}}};
      if (const std::string* indexName = element.Find("index")) turn.own.emplace_back(*indexName, std::to_string(i));
      ExpandChildren(element, {turn, scope.slot, scope.depth}, out);
    }
  }

  static void FillSlot(const XmlElement& element, const Scope& scope, Nodes& out) {
    if (!scope.slot) element.source.Fail("<slot> belongs inside a <define>");
    // Copied rather than moved, since a macro may hold several slots, or one inside a repeat.
    out.insert(out.end(), scope.slot->content.begin(), scope.slot->content.end());
    scope.slot->filled = true;
  }

  void Use(const XmlElement& call, const std::string& name, const Scope& scope, Nodes& out) {
    const auto found = macros.find(name);
    if (found == macros.end()) call.source.Fail(fmt::format("there is no macro {}", name));
    const XmlElement& macro = *found->second;

    // The outer layer is the caller's, so the body also sees the variables in force at the call.
    Variables parameters{&scope.variables};
    for (const auto& [parameter, fallback] : macro.attributes) {
      if (parameter == "macro") continue;
      // An argument is worked out among the caller's variables, a default among the parameters
      // bound so far. With the defaults w="4" and h="{w*2}", a call that gives w="10" gets an h of
      // 20.
      std::string value =
          call.Find(parameter) ? Value(call, parameter, scope) : Substitute(fallback, parameters, macro.source);
      parameters.own.emplace_back(parameter, std::move(value));
    }
    Slot slot;
    // The content is expanded before the body and with the caller's slot, so a slot element
    // between the tags means the enclosing macro's, not this one's.
    Variables callers{&scope.variables};
    ExpandChildren(call, {callers, scope.slot, scope.depth}, slot.content);

    // The list may already hold earlier siblings. An index marks the start of this macro's nodes,
    // because a pointer taken now would dangle once the list grows.
    const std::size_t first = out.size();
    ExpandChildren(macro, {parameters, &slot, scope.depth}, out);
    PassOn(call, macro, slot, scope, first < out.size() ? &out[first] : nullptr);
  }

  /// What a macro has no parameter or slot for goes to the first element that it made.
  void PassOn(const XmlElement& call, const XmlElement& macro, Slot& slot, const Scope& scope, Node* made) {
    // Asked for only when something is left over, so a macro may make no element as long as its
    // call leaves no rest.
    const auto target = [&]() -> Node& {
      if (!made) call.source.Fail(fmt::format("<{}> made no element to take the rest", call.name));
      return *made;
    };
    // A macro with a style parameter decides for itself where the style goes.
    if (call.Find("style") && !macro.Find("style")) ApplyStyles(call, scope, target());
    for (const auto& [name, text] : call.attributes) {
      // Each macro element has the attribute macro, so that of a use is skipped here as well.
      if (macro.Find(name) || IsCondition(name) || name == "style") continue;
      target().Set(name, Substitute(text, scope.variables, call.source));
    }
    if (!call.text.empty()) target().SetText(Substitute(call.text, scope.variables, call.source));
    if (!slot.filled && !slot.content.empty()) {
      std::ranges::move(slot.content, std::back_inserter(target().MutableChildren()));
    }
  }

  std::unordered_map<std::string, const XmlElement*> macros;
  std::unordered_map<std::string, const XmlElement*> styles;
};

}  // namespace

const std::filesystem::path& ShareFolder() {
  // Goes two levels up from the real program file, even when started through a link:
  // /opt/game/bin/run gives /opt/game/share. Worked out once, on the first call.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
  return folder;
}

std::filesystem::path DataFolder() { return ShareFolder() / "data"; }

std::vector<std::string> ListDataFiles(std::string_view folder) {
  std::vector<std::string> names;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / folder, missing)) {
    if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
  }
  // The file system lists entries in no particular order.
  std::ranges::sort(names);
  return names;
}

Node LoadDocument(std::string_view file) {
  const XmlElement* root = FindXmlFile(file);
  if (!root) throw DataError(fmt::format("{}: there is no such file in {}", file, DataFolder().string()));
  // A new Expander for each document keeps its macros and styles from reaching the next one.
  return Expander().ExpandRoot(*root);
}

Node ParseDocument(std::string_view xml) { return Expander().ExpandRoot(ParseXml(xml, "(text)")); }

}  // namespace engine
