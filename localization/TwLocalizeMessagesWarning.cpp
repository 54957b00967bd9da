#include "localization/TwLocalizeMessagesWarning.h"

#include "localization/CatalogBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesWarning {

namespace {

// Id 7 has no Chinese text.
// One row per entry: id, English, Japanese, Chinese (nullptr: no text in that language).
// clang-format off
constexpr CatalogRow kMessagesWarningRows[] = {
    {0, "The parameter palette already exists.", "パラメーターパレットは既にあります。", "参数面板已存在。"},
    {1, "The DeviceSend does not exist.", "デバイスセンドはありません。", "设备发送不存在。"},
    {2, "Cues referencing %0 not found.", "%0を参照しているキューがありません。", "未找到引用 %0 的Cues。"},
    {3, "WARN# This is the material of the project. This material might be referenced from multiple work units. \nit will be deleted when you proceed with this operation if there is a reference only from the work unit that is not currently open . Do you want to continue? ", "WARN#プロジェクトのマテリアルです。このマテリアルは複数のワークユニットから参照される場合があります。\n現在開いていないワークユニットからのみの参照がある場合にこの操作を続行すると削除してしまいます。続行しますか？", "WARN#这是项目的素材内容。可以从多个工作单元引用素材。\n如果只有来自当前未打开的工作单元的引用，则在继续此操作时将被删除。是否要继续？"},
    {4, "There is a risk of losing the waveform", "波形を失う恐れがあります", "存在丢失波形的风险"},
    {5, "The external application used to open audio data has not been set up or could not be found.\nPlease check the settings in [Tools] -> [Properties] -> [Other].\nDo you want to open the Tool Properties ?", "[音声ファイルを開くアプリケーション]が設定されていない、または見つかりません。\nメニュー[ツール]→[プロパティ]の[その他]から設定を確認をしてください。\nツールプロパティを開きますか？", "[音频文件打开应用程序]未设置或无法找到。\n请从[属性]→[工具]→[其他]确认设置。\n是否要打开属性工具？"},
    {6, "Remove unused materials under the selected folders, and move the waveforms to specified place.\nA Material is regarded as unused if it is not referenced by any of the CueSheets in the WorkUnit \"%0\".\nYou cannot undo this command.", "選択したフォルダー内の未使用マテリアルの一覧を作成し、削除を行い、未使用ウェーブフォームを移動します。\n未使用マテリアルとは、ワークユニット\"%0\"内のすべてのキューシートから未参照のマテリアルになります。\nこの操作はUndoできません。", "在所选文件夹中创建未使用材料的列表，删除并移动未使用的波形。\n如果材料未被工作单元 \"%0\"中的任何CueSheets引用，则视为未使用。\n此操作无法被撤销。"},
    {7, "Corrected loop information of Waveform-Material.\nPlease check the contents of the log for details.", "ウェーブフォームマテリアルのループ情報を補正しました。\n詳しくはログの内容を確認してください。", nullptr},
};

// clang-format on

}  // namespace

void RegisterTexts() {
    RegisterCatalogOf<MessagesWarning>(kMessagesWarningRows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesWarning
