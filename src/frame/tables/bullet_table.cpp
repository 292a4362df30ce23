/*
 * Turns each row of the bulletConfigs list into a BulletConfig, asking for speed, lifetime and
 * size between zero and the shared DataBounds limits, and returns the collected rows as one table.
 */
#include "frame/tables/bullet_table.h"

#include "frame/data_bounds.h"
#include "frame/tables/table_reader.h"

namespace rift {

BulletConfigModel ReadBulletTable(const TableFile& file) {
  BulletConfigModel table;
  ForEachRow(file, "bulletConfigs", [&](RowReader& r) {
    BulletConfig b;
    b.子弹类型 = r.Enum<BulletType>("子弹类型");
    b.速度 = r.FloatIn("速度", 0.f, DataBounds::kSpeed);
    b.默认寿命 = r.FloatIn("默认寿命", 0.f, DataBounds::kSeconds);
    b.图路径 = r.String("图路径");
    b.宽 = r.FloatIn("宽", 0.f, DataBounds::kSize);
    b.高 = r.FloatIn("高", 0.f, DataBounds::kSize);
    table.bulletConfigs.push_back(std::move(b));
  });
  return table;
}

}  // namespace rift
