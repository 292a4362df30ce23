/*
 * Builds the bullet table row by row, adding an entry only after all six of its fields have been
 * read, in the file's order.
 */
#include "frame/tables/bullet_table.h"

#include "frame/tables/table_reader.h"

namespace rift {

BulletConfigModel ReadBulletTable(const TableFile& file) {
  BulletConfigModel table;
  ForEachRow(file, "bulletConfigs", [&](RowReader& r) {
    BulletConfig b;
    b.子弹类型 = r.Enum<BulletType>("子弹类型");
    b.速度 = r.Float("速度");
    b.默认寿命 = r.Float("默认寿命");
    b.图路径 = r.String("图路径");
    b.宽 = r.Float("宽");
    b.高 = r.Float("高");
    table.bulletConfigs.push_back(std::move(b));
  });
  return table;
}

}  // namespace rift
