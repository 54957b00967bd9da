#include "localization/TwLocalizeMessagesError.h"

#include "localization/CatalogBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesError {

namespace {

// Every entry has all three languages.
// One row per entry: id, English, Japanese, Chinese (nullptr: no text in that language).
// clang-format off
constexpr CatalogRow kMessagesErrorRows[] = {
    {0, "", "", ""},
    {1, "Error", "エラー", "错误"},
    {2, "No project exists.", "プロジェクトが存在しません。", "项目不存在。"},
    {3, "LanguageSetting not found.", "言語設定がありません。", "未找到语言设置。"},
    {4, "The external batch converter application has not been set up or can not be found.\nPlease check the settings in menu[Tools] -> [Properties] -> [Build].", "バッチコンバータを実行するアプリケーションが設定されていない、または見つかりません。\nメニュー[ツール]→[プロパティ]を選びビルド設定を確認をしてください。", "尚未配置或无法找到执行批处理转换器的应用程序。。\n请选择菜单中的[工具]→[属性]并检查构建设置。"},
    {5, "ERR#The batch converter was not found. \"%0\"", "ERR#バッチコンバートファイルがみつかりません。\"%0\"", "ERR#找不到批处理命令文件。\"%0\""},
    {6, "ERR#The external batch converter application was not found. \"%0\"", "ERR#「バッチコンバータ」を実行するアプリケーションが見つかりません。", "ERR#「批处理转换器」的应用程序未被找到。"},
    {7, "ERR#Error: The Dll for the batch converter was not found. \"%0\"", "ERR#Error: バッチコンバータ実行DLLが見つかりません。\"%0\"", "ERR#Error: 找不到批处理转换器的DLL。\"%0\""},
    {8, "ERR#Error: The external batch converter application has not been set. Please specify the path in \"properties / build\" from the Tools menu.", "ERR#Error: バッチコンバータを実行するアプリケーションが設定されていません。ツールメニューの「プロパティ/ビルド設定」で指定して下さい。", "ERR#Error: 尚未设置外部批转换器应用程序。请在工具菜单中的「属性/构建」中指定。"},
    {9, "Cannot create a temporary file.\nPlease check whether the file is writable.\n%0\n\n%1", "テンポラリファイルを作成することができません。\nファイル書き込みセキュリティ権限を確認してください。\n%0\n\n%1", "无法创建临时文件。\n请检查文件写入安全权限。\n%0\n\n%1"},
    {10, "Cannot assign more than %0 categories.", "指定可能なカテゴリ数の上限を超えています。指定可能なカテゴリ数は%0までです。", "已超出可以指定的类别的最大数量。可指定的类别数最多为%0。"},
    {11, "Cannot assign categories belonging to the same category group.", "同じカテゴリグループに属するカテゴリを指定することはできません", "不能指定属于同一类别组内的多个类别"},
    {12, "ERR#File not found. \"%0\"", "ERR#ファイルが見つかりません \"%0\"", "ERR#文件未被找到 \"%0\""},
    {13, "ERR#The Globals file(.tnwvglobal) is not found. When the name and a\u3000file name are different from a project, I make modifications for the same name, and, please open it over again again. \"%0\"", "ERR#全体設定ファイル(.tnwvglobal)が見つかりません。もしプロジェクトと名とファイル名が異なる場合は同名に修正して再度読み直してください。 \"%0\"", "ERR#未找到全局设置文件(.tnwvglobal)。如果项目名称和文件名不同，请将其更正为相同名称并再次打开。 \"%0\""},
    {14, "ERR#File not found. Name change failed. \"%0\"", "ERR#ファイルが見つかりません。名前変更に失敗しました。 \"%0\"", "ERR#未找到文件。名称变更失败。 \"%0\""},
    {15, "ERR#Category not found.", "ERR#カテゴリがありません。", "ERR#类别未被找到。"},
    {16, "ERR#Failed to delete a file. \"%0\"", "ERR#ファイルの削除に失敗しました。\"%0\"", "ERR#无法删除文件。\"%0\""},
    {17, "ERR#Directory not found. \"%0\"", "ERR#ディレクトリが見つかりません \"%0\"", "ERR#目录未找到 \"%0\""},
    {18, "ERR#Material Root Folder not found.\n \"%0\"", "ERR#マテリアルルートフォルダが見つかりません\n \"%0\"", "ERR#未找到素材根文件夹。\n \"%0\""},
    {19, "ERR#Cannot create a directory. \"%0\"", "ERR#ディレクトリが作成できません。 \"%0\"", "ERR#无法创建目录。 \"%0\""},
    {20, "ERR#Running multiple instances of this application may cause problems.", "ERR#このアプリケーションは多重に起動すると問題が起こる場合があります。", "ERR#运行此应用程序的多个实例时可能会导致问题发生。"},
    {21, "ERR#DUCKO of the same category combination already exists.", "ERR#既に同じカテゴリの組み合わせのDUCKOが存在しています。", "ERR#已经存在相同类别组合的DUCKO。"},
    {22, "ERR#Cannot specify the category because it will have a cyclic structure.", "ERR#カテゴリが循環構造となるため指定できません。", "ERR#由于类别具有循环结构因此无法指定。"},
    {23, "ERR#Cannot set the same category for \"Trigger Category\" and \"Changing Category\".", "ERR#\"トリガーカテゴリー\"と\"変化カテゴリー\"に同じカテゴリーを設定できません。", "ERR#无法将\"触发类别\"和\"变更类别\"设置为相同的类别。"},
    {24, "ERR#Failed to load a MIDI file.", "ERR#MIDIファイルの読み込みに失敗しました。", "!!!!Not Localized CN!!!!  Failed to load a MIDI file."},
    {25, "ERR#Failed to parse the MIDI file. The file type may be 0.The file type should be 1.", "ERR#MIDIファイルの解析に失敗しました。ファイルタイプが0の可能性があります。ファイルタイプは1にして下さい。", "!!!!Not Localized CN!!!!  Failed to parse the MIDI file. The file type may be 0.The file type should be 1."},
};

// clang-format on

}  // namespace

void RegisterTexts() {
    RegisterCatalogOf<MessagesError>(kMessagesErrorRows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMessagesError
