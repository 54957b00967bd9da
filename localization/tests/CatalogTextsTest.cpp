#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/CatalogTypeKeys.h"
#include "localization/tests/CatalogTestSupport.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {
namespace {

using CatalogTextsTest = RegisteredCatalogsTest;

using Core = TwLocalizeTwCore::TwCoreLocalizeMessages;
using Generate = TwLocalizeBuilds::GenerateMessages;
using BuildNotices = TwLocalizeBuilds::Messages;
using Errors = TwLocalizeMessagesError::MessagesError;
using Warnings = TwLocalizeMessagesWarning::MessagesWarning;
using Commands = TwLocalizeMessagesMenu::MessagesMenu;
namespace Views = TwLocalizeViews;
namespace Menu = TwLocalizeMenu;

struct Sample {
    const char* what;
    const TypeKey& key;
    int id;
    const char* language;
    const char* expected;
};

std::string Lookup(const Sample& sample) {
    ::TwLocalize::SetLanguage(sample.language);
    return ::TwLocalize::GetLocalizedMessageString(sample.key, sample.id);
}

// Entries as quoted, gaps and ids past the end included; each in the language that shows its rule.
TEST_F(CatalogTextsTest, SampleEntriesHaveTheirExactTexts) {
    const Sample samples[] = {
        {"core", TypeKeyOf<Core>(), 2, "en_US",
         "Failed to merge objects. Objects with different types can not be merged."},
        {"core", TypeKeyOf<Core>(), 9, "zh_CN", "合并目标中存在相同的名称对象。\n是否要重命名且合并？"},
        {"core", TypeKeyOf<Core>(), 1, "ja_JP",
         "\"%1\"を削除することができません。\n%1は%2の\"%"
         "3\"で参照されています。\n参照を除いてから削除を行ってください。"
         "\n参照アイテムのパス:\"%4\""},
        {"core", TypeKeyOf<Core>(), 1, "en_US",
         "Cannot delete a \"%1\". %1 is referenced in \"%3\" of %2.\n.Referencing item path:\"%4\""},
        {"core", TypeKeyOf<Core>(), 0, "en_US", ""},
        {"core", TypeKeyOf<Core>(), 13, "ja_JP", ""},
        {"build", TypeKeyOf<Generate>(), 0, "en_US", "ERR#The Cue name is duplicated. \"%0\""},
        {"build", TypeKeyOf<Generate>(), 154, "en_US",
         "Tried to embed an external cue link, but could not find a cue with the following cue name in the "
         "linked "
         "cue sheet. CueName:%1"},
        {"build", TypeKeyOf<Generate>(), 155, "en_US", ""},
        {"build", TypeKeyOf<Generate>(), 156, "zh_CN", ""},
        {"build", TypeKeyOf<Generate>(), 157, "en_US",
         "Can not be used full-width characters for the QGN file name \"%1\". Check the project name."},
        {"build", TypeKeyOf<Generate>(), 179, "en_US",
         "En :ERR#The material \"%1\" is assigned an HRTF type \"%2\" that is excluded from the build. "
         "Please check "
         "the registration status of the HRTF file in \"Raziv uV HRTF Manager.\" Path %3"},
        {"build", TypeKeyOf<Generate>(), 180, "en_US", ""},
        {"build", TypeKeyOf<Generate>(), -1, "en_US", ""},
        {"build without Chinese", TypeKeyOf<Generate>(), 146, "zh_CN",
         "An attempt was made to embed a external cue link, but the external cue link destination cue "
         "sheet(%2) in "
         "the cue(%1) could not be found."},
        {"build, Chinese without marker", TypeKeyOf<Generate>(), 7, "zh_CN",
         "ERR#Cue里重复设置了相同的类别。"},
        {"build, Chinese with Japanese word", TypeKeyOf<Generate>(), 48, "zh_CN",
         "CONT#编码完成 [%2] (%1 バイト) \"%0\""},
        {"build, same English", TypeKeyOf<Generate>(), 2, "ja_JP",
         "ERR#SwitchVariable "
         "が設定されていません。SwitchタイプのCueにはSwitchVariableの設定が必要です。\"%0\""},
        {"build, same English", TypeKeyOf<Generate>(), 3, "ja_JP",
         "ERR#Selector Label が設定されていません。SwitchタイプでSelector指定のCueのトラックにはSelector "
         "Labelの設定が必要です。\"%0\""},
        {"build, same English", TypeKeyOf<Generate>(), 3, "en_US",
         "ERR#The Selector Label is not set. When Cues of type Switch are using a Selector, the Tracks must "
         "specify "
         "a Selector Label. \"%0\""},
        {"build, error in English", TypeKeyOf<Generate>(), 141, "en_US",
         "ERR#The default selector label specified for Cue %0 is not used for tracks.(%1)"},
        {"build, warning in Japanese", TypeKeyOf<Generate>(), 141, "ja_JP",
         "WARN#キュー%0に指定されたデフォルトセレクターラベルはトラックで使用されていません。(%1)"},
        {"build, texts of 142", TypeKeyOf<Generate>(), 143, "zh_CN",
         "WARN#TRISK中没有图表。此TRISK不会导出。(%1)"},
        {"build, texts of 142", TypeKeyOf<Generate>(), 143, "en_US",
         "WARN#There is no point in TRISK Graph. This Graph is not exported.(%1)"},
        {"build, information in English", TypeKeyOf<Generate>(), 176, "en_US",
         "En :ERR#In QSK Ver.%1 output does not support %2 \"%3\", Please use Ver.%4 or later for output. "
         "Path %5"},
        {"build, error in Japanese", TypeKeyOf<Generate>(), 176, "ja_JP",
         "ERR#QSK Ver.%1 の出力では、%2の「%3」はサポートしていません。 Ver.%4 "
         "以降の出力設定で行ってください。 パス %5"},
        {"build, ideographic space", TypeKeyOf<Generate>(), 43, "en_US",
         "Latency to start the preview is greater than one minute. It is recommended that you check the "
         "\"Build "
         "Selected\u3000Cues\" option from the \"Preview\" menu."},
        {"build, zero-width spaces", TypeKeyOf<Generate>(), 150, "en_US",
         "Mixer (%1) has a pair of mixer TRISKs with the same TRISK controls (%2) , but their default "
         "control "
         "values\u200B\u200B are different. The default control value for either one will be ignored."},
        {"build notice", TypeKeyOf<BuildNotices>(), 0, "en_US",
         "WARN#There is no difference between the output destination file. I canceled the update "
         "file.\"%0\""},
        {"build notice", TypeKeyOf<BuildNotices>(), 2, "en_US", ""},
        {"error", TypeKeyOf<Errors>(), 0, "ja_JP", ""},
        {"error", TypeKeyOf<Errors>(), 0, "zh_CN", ""},
        {"error", TypeKeyOf<Errors>(), 1, "zh_CN", "错误"},
        {"error", TypeKeyOf<Errors>(), 24, "en_US", "ERR#Failed to load a MIDI file."},
        {"error", TypeKeyOf<Errors>(), 24, "ja_JP", "ERR#MIDIファイルの読み込みに失敗しました。"},
        {"error", TypeKeyOf<Errors>(), 24, "zh_CN", "!!!!Not Localized CN!!!!  Failed to load a MIDI file."},
        {"error", TypeKeyOf<Errors>(), 25, "zh_CN",
         "!!!!Not Localized CN!!!!  Failed to parse the MIDI file. The file type may be 0.The file type "
         "should be 1."},
        {"error, ideographic space", TypeKeyOf<Errors>(), 13, "en_US",
         "ERR#The Globals file(.tnwvglobal) is not found. When the name and a\u3000file name are different "
         "from a "
         "project, I make modifications for the same name, and, please open it over again again. \"%0\""},
        {"error", TypeKeyOf<Errors>(), 23, "ja_JP",
         "ERR#\"トリガーカテゴリー\"と\"変化カテゴリー\"に同じカテゴリーを設定できません。"},
        {"error", TypeKeyOf<Errors>(), 26, "en_US", ""},
        {"error", TypeKeyOf<Errors>(), -1, "en_US", ""},
        {"warning", TypeKeyOf<Warnings>(), 0, "en_US", "The parameter palette already exists."},
        {"warning without Chinese", TypeKeyOf<Warnings>(), 7, "zh_CN",
         "Corrected loop information of Waveform-Material.\nPlease check the contents of the log for "
         "details."},
        {"warning", TypeKeyOf<Warnings>(), 7, "ja_JP",
         "ウェーブフォームマテリアルのループ情報を補正しました。\n詳しくはログの内容を確認してください。"},
        {"warning, blanks kept", TypeKeyOf<Warnings>(), 3, "en_US",
         "WARN# This is the material of the project. This material might be referenced from multiple work "
         "units. "
         "\nit will be deleted when you proceed with this operation if there is a reference only from the "
         "work unit "
         "that is not currently open . Do you want to continue? "},
        {"warning", TypeKeyOf<Warnings>(), 3, "zh_CN",
         "WARN#"
         "这是项目的素材内容。可以从多个工作单元引用素材。\n如果只有来自当前未打开的工作单元的引用，则在继续"
         "此操作时"
         "将被删除。是否要继续？"},
        {"warning", TypeKeyOf<Warnings>(), 8, "en_US", ""},
        {"command gap", TypeKeyOf<Commands>(), 42, "en_US", ""},
        {"command gap", TypeKeyOf<Commands>(), 42, "ja_JP", ""},
        {"command", TypeKeyOf<Commands>(), 41, "en_US", "Edit Preview-Speaker-Settings..."},
        {"command", TypeKeyOf<Commands>(), 43, "en_US", "Open in External Sample Editor..."},
        {"command", TypeKeyOf<Commands>(), 0, "zh_CN", ""},
        {"command", TypeKeyOf<Commands>(), 152, "en_US", ""},
        {"command without Chinese", TypeKeyOf<Commands>(), 151, "zh_CN",
         "Hide this bus from the pinned area"},
        {"command", TypeKeyOf<Commands>(), 151, "ja_JP", "このバスをピン留め領域から非表示にする"},
        {"command accelerator", TypeKeyOf<Commands>(), 61, "en_US", "&Default"},
        {"command accelerator", TypeKeyOf<Commands>(), 61, "ja_JP", "標準(&D)"},
        {"command accelerator", TypeKeyOf<Commands>(), 63, "zh_CN", "Cue ID(&I)"},
        {"command, line break", TypeKeyOf<Commands>(), 104, "en_US",
         "Overwritten Material Information : \"%0\"\n"},
        {"command, trailing blank", TypeKeyOf<Commands>(), 53, "en_US", "Open Vyr Vesk Viewer... "},
        {"command", TypeKeyOf<Commands>(), 66, "en_US", "Default(%0)"},
        {"command", TypeKeyOf<Commands>(), 68, "en_US", "Default(%0)"},
        {"view", TypeKeyOf<Views::DialogButtonText>(), 2, "ja_JP", "OK"},
        {"view", TypeKeyOf<Views::DialogButtonText>(), 3, "ja_JP", "Retry"},
        {"view", TypeKeyOf<Views::DialogButtonText>(), 2, "zh_CN", "完成"},
        {"view", TypeKeyOf<Views::DialogButtonText>(), 3, "zh_CN", "重试"},
        {"view", TypeKeyOf<Views::FormType>(), 1, "en_US", "Edit Preview Setting of Target Config"},
        {"view", TypeKeyOf<Views::FormType>(), 0, "en_US", ""},
        {"view", TypeKeyOf<Views::SearchTypes>(), 9, "en_US", ""},
        {"view", TypeKeyOf<Views::SearchTypes>(), 8, "zh_CN", "外部Cue链接"},
        {"view", TypeKeyOf<Views::ColumnHeaderOder>(), 1, "en_US", "Vender"},
        {"view", TypeKeyOf<Views::LocalizeOskel32BandEQ>(), 1, "zh_CN", "Gain"},
        {"view", TypeKeyOf<Views::WarnMessage>(), 0, "zh_CN", "在选择器文件中没有发生变化。"},
        {"view", TypeKeyOf<Views::SelectorTag>(), 0, "ja_JP", "なし"},
        {"view", TypeKeyOf<Views::UniversalTrackMenuTips>(), 0, "en_US",
         "Use block transition destination when the \"block destination\""},
        {"view", TypeKeyOf<Views::FormAddWorkUnitInfo>(), 0, "ja_JP",
         "ワークユニット名です。\n指定した名前でワークユニットが作成されます。"},
        {"view, ideographic spaces", TypeKeyOf<Views::FormAddWorkUnitInfo>(), 2, "zh_CN",
         "点击「增加」按钮来创建工作单元。\n［注意］\n\u3000全局设置中的对象以名称链接到一个工作单元。\n"
         "\u3000请注意，如果"
         "在工作单元没有包含在项目中时更改或者删除名称，则链接将会失效。"},
        {"menu", TypeKeyOf<Menu::PreviewMenu>(), 18, "en_US", "&Show PC Previewer Window..."},
        {"menu", TypeKeyOf<Menu::PreviewMenu>(), 19, "en_US", "&Hide PC Previewer Window"},
        {"menu gap", TypeKeyOf<Menu::PreviewMenu>(), 12, "en_US", ""},
        {"menu gap", TypeKeyOf<Menu::EditMenu>(), 13, "ja_JP", ""},
        {"menu gap", TypeKeyOf<Menu::Error>(), 2, "zh_CN", ""},
        {"menu", TypeKeyOf<Menu::Error>(), 16, "en_US", ""},
        {"menu without Chinese", TypeKeyOf<Menu::ViewMenu>(), 4, "zh_CN", "&Encode Manager..."},
        {"menu without Chinese", TypeKeyOf<Menu::ViewMenu>(), 12, "zh_CN", "Universe"},
        {"menu without Chinese", TypeKeyOf<Menu::PreviewMenu>(), 17, "zh_CN", "&Reset MIDI Parameter"},
        {"menu without Chinese", TypeKeyOf<Menu::PreviewMenu>(), 20, "zh_CN", "Playback in binaural"},
        {"menu", TypeKeyOf<Menu::ViewMenu>(), 4, "ja_JP", "エンコードマネージャー..."},
        {"menu", TypeKeyOf<Menu::PreviewMenu>(), 20, "ja_JP", "バイノーラルで再生する"},
        {"menu, made out of order", TypeKeyOf<Menu::ViewWidgetName>(), 22, "en_US", "SoundProgramEditor"},
        {"menu, made out of order", TypeKeyOf<Menu::ViewWidgetName>(), 23, "en_US", "Scene"},
        {"menu", TypeKeyOf<Menu::ViewWidgetName>(), 24, "zh_CN", "对象"},
        {"menu, made out of order", TypeKeyOf<Menu::Error>(), 9, "en_US",
         "ERR#Not found Block Destination \"%0\""},
        {"menu", TypeKeyOf<Menu::Error>(), 13, "en_US",
         "ERR#The file path of the output QDP is too long. The file path should not exceed %0 characters. "
         "\"%1\""},
        {"menu", TypeKeyOf<Menu::Error>(), 14, "en_US",
         "ERR#The file path of the output QDP is too long. The file path should not exceed %0 characters. "
         "\"%1\""},
        {"menu", TypeKeyOf<Menu::Error>(), 4, "zh_CN", "Overlapping Cue Id \"%1\" Cue paths %2 ."},
        {"menu", TypeKeyOf<Menu::HelpMenu>(), 0, "en_US", "Open \"Vyr Zqv2 Tools User's Manual\" Website..."},
        {"menu", TypeKeyOf<Menu::MainMenu>(), 9, "ja_JP", "ヘルプ"},
        {"menu", TypeKeyOf<Menu::BounceMenu>(), 4, "ja_JP", "キューのバウンス6ch (&6)"},
        {"menu", TypeKeyOf<Menu::Warning>(), 1, "zh_CN",
         "工作单元文件夹已经存储在指定的路径中。点击「Yes」以放弃旧工作单元文件夹。%0"},
        {"menu", TypeKeyOf<Menu::ViewTabName>(), 9, "en_US", "3DPos"},
    };
    for (const Sample& sample : samples) {
        EXPECT_EQ(Lookup(sample), sample.expected)
            << sample.what << " " << sample.id << " " << sample.language;
    }
}

// Japanese only for exactly "ja_JP", Chinese only for exactly "zh_CN"; every other name shows English.
TEST_F(CatalogTextsTest, OtherLanguageNamesShowTheEnglishTexts) {
    const char* const languages[] = {"en_US", "ja", "zh", "zh_TW", "ja_jp", "JA_JP", "fr_FR", "zh_CN "};
    for (const char* language : languages) {
        EXPECT_EQ(TextIn(language, Views::DialogButtonText::Cancel), "Cancel") << language;
        EXPECT_EQ(TextIn(language, Menu::FileMenu::NewProject), "&New Project...") << language;
        EXPECT_EQ(TextIn(language, Errors::Error), "Error") << language;
    }
    EXPECT_EQ(TextIn("ja_JP", Views::DialogButtonText::Cancel), "キャンセル");
    EXPECT_EQ(TextIn("zh_CN", Views::DialogButtonText::Cancel), "取消");
}

// Every entry: the English pair (empty key) first and as the default text, then at most a Japanese and
// a Chinese pair, in that order.
TEST_F(CatalogTextsTest, EveryEntryStartsWithEnglishFollowedByJapaneseThenChinese) {
    for (const CatalogTypeKey& entry : AllCatalogTypeKeys()) {
        const ::TwLocalize::Catalog* catalog = ::TwLocalize::FindCatalog(entry.key());
        ASSERT_NE(catalog, nullptr) << entry.name;
        for (const auto& [id, text] : *catalog) {
            const auto& pairs = text.GetTranslations();
            ASSERT_FALSE(pairs.empty()) << entry.name << " " << id;
            EXPECT_TRUE(pairs[0].first.isEmpty()) << entry.name << " " << id;
            EXPECT_EQ(text.GetDefaultText(), pairs[0].second) << entry.name << " " << id;
            std::vector<QString> keys;
            for (size_t i = 1; i < pairs.size(); ++i) {
                keys.push_back(pairs[i].first);
            }
            const bool ordered = keys.empty() || keys == std::vector<QString>{"ja_JP"} ||
                                 keys == std::vector<QString>{"zh_CN"} ||
                                 keys == std::vector<QString>{"ja_JP", "zh_CN"};
            EXPECT_TRUE(ordered) << entry.name << " " << id;
        }
    }
}

bool HasChinese(const ::TwLocalize::Catalog& catalog, int id) {
    for (const auto& pair : catalog.at(id).GetTranslations()) {
        if (pair.first == "zh_CN") {
            return true;
        }
    }
    return false;
}

TEST_F(CatalogTextsTest, EntriesWithoutChineseHaveNoChinesePair) {
    const struct {
        const char* what;
        const TypeKey& key;
        std::vector<int> ids;
    } cases[] = {
        {"build messages from 115",
         TypeKeyOf<Generate>(),
         {115, 116, 117, 146, 147, 148, 149, 150, 151, 152, 153, 154, 157, 158, 159, 160, 161, 162,
          163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179}},
        {"warning 7", TypeKeyOf<Warnings>(), {7}},
        {"commands from 143", TypeKeyOf<Commands>(), {143, 144, 145, 146, 147, 148, 149, 150, 151}},
        {"view menu", TypeKeyOf<Menu::ViewMenu>(), {4, 12}},
        {"preview menu", TypeKeyOf<Menu::PreviewMenu>(), {17, 20}},
    };
    for (const auto& c : cases) {
        const ::TwLocalize::Catalog* catalog = ::TwLocalize::FindCatalog(c.key);
        ASSERT_NE(catalog, nullptr) << c.what;
        for (int id : c.ids) {
            EXPECT_FALSE(HasChinese(*catalog, id)) << c.what << " " << id;
        }
    }
    // Their neighbours do have one.
    EXPECT_TRUE(HasChinese(*::TwLocalize::FindCatalog(TypeKeyOf<Commands>()), 63));
    EXPECT_TRUE(HasChinese(*::TwLocalize::FindCatalog(TypeKeyOf<Warnings>()), 6));
    EXPECT_TRUE(HasChinese(*::TwLocalize::FindCatalog(TypeKeyOf<Menu::ViewMenu>()), 5));
}

struct Formatting {
    const char* what;
    const TypeKey& key;
    int id;
    const char* language;
    std::vector<std::string> arguments;
    const char* expected;
};

TEST_F(CatalogTextsTest, FormattingFillsMarkersByNumberInEveryLanguage) {
    const Formatting cases[] = {
        {"%1 twice",
         TypeKeyOf<Core>(),
         1,
         "en_US",
         {"a", "b", "c", "d"},
         "Cannot delete a \"a\". a is referenced in \"c\" of b.\n.Referencing item path:\"d\""},
        {"%2 before %3",
         TypeKeyOf<Core>(),
         1,
         "ja_JP",
         {"a", "b", "c", "d"},
         "\"a\"を削除することができません。\naはbの\"c\"で参照されています。\n参照を除いてから削除を行ってく"
         "ださい。"
         "\n参照アイテムのパス:\"d\""},
        {"%1 twice, no %4",
         TypeKeyOf<Generate>(),
         61,
         "en_US",
         {"A", "B", "C", "D"},
         "Completed the build of the QGN file. [A B] \"B\" (C bytes) QGN UniqID:\"D\""},
        {"each marker once",
         TypeKeyOf<Generate>(),
         61,
         "ja_JP",
         {"A", "B", "C", "D"},
         "QGNファイルビルド完了 [A] \"B\" (C バイト) QGN Hash Value:\"D\""},
        {"gap", TypeKeyOf<Generate>(), 155, "en_US", {"x"}, ""},
        {"gap", TypeKeyOf<Generate>(), 156, "zh_CN", {"x", "y"}, ""},
        {"unknown id", TypeKeyOf<Errors>(), 30, "en_US", {"x"}, ""},
        {"no marker",
         TypeKeyOf<BuildNotices>(),
         1,
         "en_US",
         {"x"},
         "ERR#The number of cue limits of categories is too big, so cancel output qgn file for "
         "in-game-preview."},
        {"argument holding a marker",
         TypeKeyOf<Generate>(),
         30,
         "en_US",
         {"%2", "b", "c", "d"},
         "ERR#Warning: Changed loop type. c -> b \"c\"[d]"},
        {"English has %0",
         TypeKeyOf<Errors>(),
         6,
         "en_US",
         {"p"},
         "ERR#The external batch converter application was not found. \"p\""},
        {"translation lacks %0",
         TypeKeyOf<Errors>(),
         6,
         "ja_JP",
         {"p"},
         "ERR#「バッチコンバータ」を実行するアプリケーションが見つかりません。"},
        {"translation lacks %0",
         TypeKeyOf<Errors>(),
         6,
         "zh_CN",
         {"p"},
         "ERR#「批处理转换器」的应用程序未被找到。"},
        {"two markers",
         TypeKeyOf<Errors>(),
         9,
         "en_US",
         {"A", "B"},
         "Cannot create a temporary file.\nPlease check whether the file is writable.\nA\n\nB"},
        {"two markers",
         TypeKeyOf<Errors>(),
         9,
         "zh_CN",
         {"A", "B"},
         "无法创建临时文件。\n请检查文件写入安全权限。\nA\n\nB"},
        {"one marker", TypeKeyOf<Warnings>(), 2, "ja_JP", {"X"}, "Xを参照しているキューがありません。"},
        {"one marker",
         TypeKeyOf<Warnings>(),
         6,
         "en_US",
         {"W"},
         "Remove unused materials under the selected folders, and move the waveforms to specified place.\nA "
         "Material "
         "is regarded as unused if it is not referenced by any of the CueSheets in the WorkUnit \"W\".\nYou "
         "cannot "
         "undo this command."},
        {"English lacks %0",
         TypeKeyOf<Commands>(),
         16,
         "en_US",
         {"f"},
         "Completed the export of SequenceCallBack as tab-separated text."},
        {"translation ends in %0",
         TypeKeyOf<Commands>(),
         16,
         "ja_JP",
         {"f"},
         "シーケンスコールバックをタブ区切りテキストとしてエクスポートしました。\"f\""},
        {"translation ends in %0",
         TypeKeyOf<Commands>(),
         16,
         "zh_CN",
         {"f"},
         "以制表符分隔文本导出序列回调。\"f\""},
        {"two markers",
         TypeKeyOf<Commands>(),
         24,
         "en_US",
         {"a", "b"},
         "Copy Material (Waveform) File from \"a\" to \"b\""},
        {"marker first", TypeKeyOf<Views::Channels>(), 2, "en_US", {"6"}, "6 Channels"},
        {"marker first", TypeKeyOf<Views::Channels>(), 2, "ja_JP", {"6"}, "6 チャンネル"},
        {"marker first", TypeKeyOf<Views::Channels>(), 2, "zh_CN", {"6"}, "6 通道"},
        {"marker last", TypeKeyOf<Views::LocalizeArray>(), 0, "en_US", {"X"}, "Show X"},
        {"marker first", TypeKeyOf<Views::LocalizeArray>(), 0, "ja_JP", {"X"}, "Xを表示"},
        {"marker last", TypeKeyOf<Views::LocalizeArray>(), 0, "zh_CN", {"X"}, "显示X"},
        {"%0 twice",
         TypeKeyOf<Menu::Message>(),
         0,
         "en_US",
         {"B", "M"},
         "The name of the destination Bus will be changed to \"B\".\nPress “Ok” to change the BusMap to a "
         "“Custom” "
         "local BusMap and then change the name of the destination bus to \"B\".\nPress “Cancel” to "
         "abort.\n\nYou "
         "can change the name of the destination Bus of the \"M\" BusMap in Global Settings - BusMap."},
        {"%0 twice",
         TypeKeyOf<Menu::Message>(),
         0,
         "ja_JP",
         {"B", "M"},
         "センド先バス名を\"B\"に変更します。\nOKを押すとバスマップをローカルバスマップ「カスタム」に変更して"
         "センド先バス名を"
         "\"B\"に変更します。\nキャンセルを押すとバス名の変更をキャンセルします。\n\nバスマップ\"M\"のセンド"
         "先バス名を変更"
         "する場合は、[全体設定-バスマップ]から変更を行ってください。"},
        {"%1 and %2",
         TypeKeyOf<Menu::Error>(),
         4,
         "en_US",
         {"12", "\"p\", \"q\""},
         "Overlapping Cue Id \"12\" Cue paths \"p\", \"q\" ."},
        {"third argument of %0,%1 ignored",
         TypeKeyOf<Menu::Error>(),
         0,
         "en_US",
         {"N", "P", "extra"},
         "ERR#Duplicate Category Name. \"N\", \"P\" Please change the name."},
    };
    for (const Formatting& c : cases) {
        ::TwLocalize::SetLanguage(c.language);
        EXPECT_EQ(::TwLocalize::FormatLocalizedMessage(c.key, c.id, c.arguments), c.expected)
            << c.what << " " << c.id << " " << c.language;
    }
}

TEST_F(CatalogTextsTest, LaterRegistrationsLeaveTheBuiltCatalogsInPlace) {
    ::TwLocalize::Catalog replacement;
    replacement.emplace(1, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(QString("Replaced")));
    ::TwLocalize::RegisterCatalog(TypeKeyOf<Errors>(), std::move(replacement));
    RegisterAllTexts();
    EXPECT_EQ(TextIn("en_US", Errors::Error), "Error");
    EXPECT_EQ(TextIn("zh_CN", Errors::Error), "错误");
    EXPECT_EQ(TextIn("en_US", Errors::NoProjectExists), "No project exists.");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize

// A reader elsewhere in the tool names the look-ups through the tool's TwLocalize namespace.
namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using ReaderTest = TwLocalize::RegisteredCatalogsTest;

TEST_F(ReaderTest, ToolCodeReachesTheLookupsThroughItsTwLocalizeNamespace) {
    TwLocalize::SetLanguage("en_US");
    EXPECT_EQ(
        TwLocalize::FormatLocalizedMessage(TwLocalize::TwLocalizeTwCore::TwCoreLocalizeMessages(1),
                                           {"Cue", "Track", "Link", "/a/b"}),
        "Cannot delete a \"Cue\". Cue is referenced in \"Link\" of Track.\n.Referencing item path:\"/a/b\"");
    EXPECT_EQ(TwLocalize::GetLocalizedMessage(TwLocalize::TwLocalizeMenu::MainMenu::Help), QString("Help"));
    EXPECT_EQ(TwLocalize::GetLanguage(), "en_US");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
