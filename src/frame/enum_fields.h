#pragma once
// Validated field reads for the game's authored JSON (table rows and
// templates), with enumerations authored by enumerator name ("速射炮").
#include <string>
#include <string_view>

#include "frame/enum_names.h"
#include "platform/json_fields.h"

namespace rift {

class EnumFields : public JsonFields {
 public:
  using JsonFields::JsonFields;

  template <class E>
  E Enum(std::string_view field) const {
    const nlohmann::json& v = Field(field);
    if (v.is_string())
      if (auto e = EnumFromName<E>(v.get_ref<const std::string&>())) return *e;
    Fail(field, "must be one of " + EnumNameList<E>(), v);
  }
};

}  // namespace rift
