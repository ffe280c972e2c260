// The design table against the Qt view's Designer form, which is the design: the same parts with
// the same captions, places, sizes, states at start and focus order. Run with either view, so
// that a change of the form shows at once on every system.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/main_window_design.h"

namespace trevalo {
namespace {

// What the form says of one widget: the properties written between its opening tag and the
// next widget's (a widget's own properties come before the widgets inside it).
class TFormWidget {
 public:
  explicit TFormWidget(std::string properties) : properties_(std::move(properties)) {}

  // The value of <property name="NAME"> in the element `tag` (string, bool, x, width...).
  std::optional<std::string> Value(const std::string& property, const std::string& tag) const {
    const std::regex pattern("<property name=\"" + property +
                             "\"[^>]*>(?:(?!</property>)[\\s\\S])*?<" + tag + ">([^<]*)</" + tag +
                             ">");
    std::smatch match;
    if (!std::regex_search(properties_, match, pattern)) return std::nullopt;
    return Unescaped(match[1]);
  }

  int Number(const std::string& property, const std::string& tag) const {
    const std::optional<std::string> value = Value(property, tag);
    return value ? std::stoi(*value) : -1;
  }

  bool Flag(const std::string& property, bool byDefault) const {
    const std::optional<std::string> value = Value(property, "bool");
    return value ? *value == "true" : byDefault;
  }

 private:
  static std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
      for (std::size_t at = text.find(entity); at != std::string::npos;
           at = text.find(entity, at + 1)) {
        text.replace(at, std::char_traits<char>::length(entity), character);
      }
    }
    return text;
  }

  std::string properties_;
};

struct TForm {
  std::map<std::string, TFormWidget> widgets;
  std::vector<std::string> tabStops;
};

TForm ReadForm() {
  std::ifstream file(TREVALO_QT_FORM, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << TREVALO_QT_FORM;
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  TForm form;
  const std::regex widget("<widget class=\"[^\"]*\" name=\"([^\"]*)\">");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), widget);
       it != std::sregex_iterator(); ++it) {
    const std::size_t start = it->position() + it->length();
    const std::size_t end = std::min(text.find("<widget ", start), text.find("</widget>", start));
    form.widgets.emplace((*it)[1], TFormWidget(text.substr(start, end - start)));
  }
  const std::regex tabStop("<tabstop>([^<]*)</tabstop>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tabStop);
       it != std::sregex_iterator(); ++it) {
    form.tabStops.push_back((*it)[1]);
  }
  return form;
}

TEST(MainWindowDesignTest, TheWindowIsTheFormsPlaceSizeAndTitle) {
  const TForm form = ReadForm();
  ASSERT_TRUE(form.widgets.contains("Form1"));
  const TFormWidget& window = form.widgets.at("Form1");
  EXPECT_EQ(window.Number("geometry", "x"), DesignLeft);
  EXPECT_EQ(window.Number("geometry", "y"), DesignTop);
  EXPECT_EQ(window.Number("geometry", "width"), DesignClientWidth);
  EXPECT_EQ(window.Number("geometry", "height"), DesignClientHeight);
  EXPECT_EQ(window.Value("windowTitle", "string"), DesignTitle);
}

TEST(MainWindowDesignTest, EveryPartIsTheFormsWidgetWithItsCaptionPlaceAndState) {
  const TForm form = ReadForm();
  std::set<std::string> inTable;
  for (const TPartDesign& part : MainWindowParts()) {
    const std::string name = part.name;
    SCOPED_TRACE(name);
    inTable.insert(name);
    ASSERT_TRUE(form.widgets.contains(name));
    const TFormWidget& widget = form.widgets.at(name);
    EXPECT_EQ(widget.Value("text", "string").value_or(""), part.caption);
    EXPECT_EQ(widget.Flag("enabled", true), part.enabled);
    EXPECT_EQ(widget.Flag("checked", false), part.checked);
    if (part.dock == TDock::top || part.dock == TDock::bottom) {
      // Along an edge at full width: the form fixes only the height.
      EXPECT_EQ(widget.Number("minimumSize", "height"), part.height);
      EXPECT_EQ(widget.Number("maximumSize", "height"), part.height);
    } else {
      EXPECT_EQ(widget.Number("geometry", "x"), part.left);
      EXPECT_EQ(widget.Number("geometry", "y"), part.top);
      EXPECT_EQ(widget.Number("geometry", "width"), part.width);
      EXPECT_EQ(widget.Number("geometry", "height"), part.height);
    }
  }
  // And no widget of the form is missing from the table.
  std::set<std::string> inForm;
  for (const auto& [name, widget] : form.widgets) {
    if (name != "Form1") inForm.insert(name);
  }
  EXPECT_EQ(inForm, inTable);
}

TEST(MainWindowDesignTest, TheTablesOrderIsTheFormsFocusOrder) {
  std::vector<std::string> focusOrder;
  for (const TPartDesign& part : MainWindowParts()) {
    if (TakesFocus(part.kind)) focusOrder.push_back(part.name);
  }
  EXPECT_EQ(focusOrder, ReadForm().tabStops);
}

}  // namespace
}  // namespace trevalo
