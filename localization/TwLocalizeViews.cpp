#include "localization/TwLocalizeViews.h"

#include "localization/CatalogBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeViews {

namespace {

// Every entry has all three languages.
// One row per entry: id, English, Japanese, Chinese (nullptr: no text in that language).
// clang-format off
constexpr CatalogRow kChannelsRows[] = {
    {0, "Mono", "モノラル", "单声道"},
    {1, "Stereo", "ステレオ", "立体声"},
    {2, "%0 Channels", "%0 チャンネル", "%0 通道"},
};

constexpr CatalogRow kColumnHeaderOderRows[] = {
    {0, "Effect Name", "エフェクト名", "效果器名称"},
    {1, "Vender", "ベンダー名", "厂商名称"},
    {2, "Plugin Path", "プラグインパス", "插件路径"},
};

constexpr CatalogRow kCurveTypeDisplayNameRows[] = {
    {0, "Curve Type", "カーブタイプ", "曲线类型"},
};

constexpr CatalogRow kDialogButtonTextRows[] = {
    {0, "Add", "追加", "增加"},
    {1, "Cancel", "キャンセル", "取消"},
    {2, "OK", "OK", "完成"},
    {3, "Retry", "Retry", "重试"},
    {4, "Yes", "はい", "是"},
    {5, "No", "いいえ", "否"},
};

constexpr CatalogRow kDspSettingItemDeleteTextsRows[] = {
    {0, "Delete Bus", "バスの削除", "删除总线"},
    {1, "Delete FX", "エフェクトの削除", "删除FX"},
    {2, "Delete Send", "センドの削除", "删除发送"},
};

constexpr CatalogRow kTriskListHeaderTextRows[] = {
    {0, "Control", "コントロール", "控制"},
    {1, "Val", "TRISK値", "TRISK值"},
    {2, "Curve Type", "カーブタイプ", "曲线类型"},
    {3, "Curve Strength", "カーブの強さ", "曲线强度"},
};

constexpr CatalogRow kAutomationListHeaderTextRows[] = {
    {0, "Position", "位置", "位置"},
    {1, "Value", "値", "值"},
};

constexpr CatalogRow kExternalLinkCueWindowTypeRows[] = {
    {0, "Add External Link-Cue", "外部キューリンクの追加", "增加外部链接Cue"},
    {1, "Edit External Link-Cue", "外部キューリンクの編集", "编辑外部链接Cue"},
};

constexpr CatalogRow kFilterTypeMenuRows[] = {
    {0, "Disable", "無効", "无效"},
    {1, "Low Shelf", "ローシェルフ", "Low Shelf"},
    {2, "High Shelf", "ハイシェルフ", "High Shelf"},
    {3, "Peaking", "ピーキング", "Peaking"},
};

constexpr CatalogRow kFormTypeRows[] = {
    {1, "Edit Preview Setting of Target Config", "ターゲットコンフィグのプレビュー設定の編集", "编辑目标配置预览设置"},
};

constexpr CatalogRow kListColumnTextAddLanguageSettingRows[] = {
    {0, "Name", "名前", "名称"},
    {1, "Replace Folder Name", "参照フォルダー名", "替换文件夹名称"},
    {2, "Output Folder Name", "出力フォルダー名", "输出文件夹名称"},
};

constexpr CatalogRow kListColumnTextExprotCueSheetCsvRows[] = {
    {0, "Export", "エクスポート", "输出"},
    {1, "Name", "名前", "名称"},
    {2, "Path on Tool", "ツール上のパス", "工具中的路径"},
};

constexpr CatalogRow kListColumnTextLanguageSelectorRows[] = {
    {0, "Build", "ビルド", "构建"},
    {1, "Name", "名前", "名称"},
};

constexpr CatalogRow kListColumnTextPreviewGameVariableRows[] = {
    {0, "Variable Name", "変数名", "变量名称"},
    {1, "Variable ID", "変数ID", "变量ID"},
    {2, "Initial Value", "初期値", "初始值"},
    {3, "Write Value", "書き込み値", "写入值"},
    {4, "Current Value", "現在値", "当前值"},
    {5, "Comment", "コメント", "结论"},
};

constexpr CatalogRow kListColumnTextPreviewMoreInfoxRows[] = {
    {0, "Connected", "接続", "连接"},
    {1, "Name", "名前", "名称"},
    {2, "Size / MaxSize", "サイズ / 最大サイズ", "容量 / 最大容量"},
    {3, "Size", "サイズ", "容量"},
    {4, "Path on Tool", "ツール上のパス", "工具上路径"},
    {5, "ID", "ID", "ID"},
};

constexpr CatalogRow kListColumnTextSaveBinaryMultiRows[] = {
    {0, "Build", "ビルド", "构建"},
    {1, "Name", "名前", "名称"},
    {2, "Cue(s)", "キュー数", "Cue数量"},
    {3, "Languages", "言語", "语言"},
    {4, "WorkUnit", "ワークユニット", "工作单元"},
    {5, "Path on Tool", "ツール上のパス", "工具中的路径"},
    {6, "Output Folder Name", "出力フォルダー名", "输出文件夹名称"},
};

constexpr CatalogRow kLocalizeOskel32BandEQRows[] = {
    {0, "Use Filter", "フィルター使用", "使用滤波器"},
    {1, "Gain", "ゲイン", "Gain"},
    {2, "Frequency", "周波数", "频率"},
    {3, "Q Value", "Q値", "Q值"},
};

constexpr CatalogRow kPreviewModeLabelRows[] = {
    {0, "Preview Mode : InGame", "プレビューモード : インゲーム", "预览模式 : 游戏内预览"},
    {1, "Preview Mode : Normal", "プレビューモード : 通常", "预览模式 : 通常模式"},
};

constexpr CatalogRow kPreviewMoreInfoListHeaderTextRows[] = {
    {0, "No#", "番号", "数"},
    {1, "Name", "名前", "名称"},
    {2, "Weight", "重み", "权重"},
};

constexpr CatalogRow kPropertySettingTreeRows[] = {
    {0, "Display", "表示設定", "显示设置"},
    {1, "Default Value", "初期値設定", "默认值"},
    {2, "Build", "ビルド設定", "构建"},
    {3, "PluginEffects", "プラグインエフェクト", "Effect插件"},
    {4, "Other", "その他", "其他"},
    {5, "Target", "ターゲット", "目标"},
    {6, "MIDI", "MIDI", "MIDI"},
};

constexpr CatalogRow kPropertySettingTreeCategoryRows[] = {
    {0, "General", "共通設定", "通用设置"},
};

constexpr CatalogRow kFileManagerCategoryTabNamesRows[] = {
    {0, "Project", "プロジェクト", "项目"},
    {1, "Materials", "マテリアル", "素材"},
};

constexpr CatalogRow kFolderTypeRows[] = {
    {0, "Project Folder", "プロジェクトフォルダー", "项目文件夹"},
    {1, "Material Folder", "マテリアルフォルダー", "素材文件夹"},
};

constexpr CatalogRow kFormAddWorkUnitInfoRows[] = {
    {0, "WorkUnit name.\nThe WorkUnit is created with the name.", "ワークユニット名です。\n指定した名前でワークユニットが作成されます。", "工作单元名称。\n使用指定的名称创建工作单元。"},
    {1, "\"Default BusMap\" is a bus map to be set in the CueSheet Folder at the root of the WorkUnit to be created.\nA bus map is a feature which manages the bus destination when sending an Waveform to a bus from Cue, Track etc.\nIf no bus map is specified in the queue and there is no bus map specified in the upper folder, this bus map will be applied.", "作成するワークユニットのルートキューシートフォルダーに設定するバスマップです。\nバスマップとは、キュー、トラック等でDSP設定のバスへセンドするときのバス出力先を管理するため機能です。\nキューにバスマップの指定がなく、上位のフォルダーにバスマップの指定がない場合このバスマップが適用されます。\n設定したバスマップは、ワークユニット以下のルートキューシートフォルダーのバスマップから確認、変更することができます。", "它是在要创建的工作单元的根提示表文件夹中设置的默认BusMap。\nBusMap的功能用于通过Cue，音轨等发送到DSP设置总线时管理总线输出。\n如果Cue中没有指定BusMap且上层文件中也没有指定BusMap，则会应用此BusMap。\n可以从工作单元下的根提示文件夹的BusMap检查和更改设置的BusMap。"},
    {2, "Click to the [Add] button to create the work unit.\nNote:\nItems in the global settings referred by a work unit are linked by name.\nIf changing item name or deleting an item in the situation where work units\nare not contained in the project, links to the items will be lost.", "「追加」ボタンを押すとワークユニットを作成します。\n［注意］\n\u3000ワークユニットが参照する全体設定の項目は名前でリンクされます。\n\u3000ワークユニットがプロジェクトに含まれていない状態で、名前の変更や削除を行うとリンクが切れてしまうので注意してください。", "点击「增加」按钮来创建工作单元。\n［注意］\n\u3000全局设置中的对象以名称链接到一个工作单元。\n\u3000请注意，如果在工作单元没有包含在项目中时更改或者删除名称，则链接将会失效。"},
};

constexpr CatalogRow kListColumnTextBeatSyncEditorRows[] = {
    {0, "Name", "名前", "名称"},
    {1, "Sync Type", "同期タイプ", "同步类型"},
    {2, "Position", "位置", "位置"},
    {3, "Sync cycle", "同期周期(拍数)", "同步周期（节拍）"},
    {4, "Beat per minutes", "テンポ", "拍子"},
    {5, "Beat pattern", "ビートパターン", "节拍模式"},
    {6, "Comment", "コメント", "备注"},
};

constexpr CatalogRow kListColumnTextBookMarkListRows[] = {
    {0, "Name", "名前", "名称"},
    {1, "Comment", "コメント", "备注"},
};

constexpr CatalogRow kListColumnTextGameVariableEditorRows[] = {
    {0, "Track Name", "トラック名", "音轨名称"},
    {1, "Switch Range", "スイッチ幅", "切换范围"},
};

constexpr CatalogRow kListColumnTextLanguageMaterialFilesRows[] = {
    {0, "Language", "言語", "语言"},
    {1, "Name", "名前", "名称"},
};

constexpr CatalogRow kListColumnTextOverlapCueIdRows[] = {
    {0, "Cue Name", "キュー名", "Cue名称"},
    {1, "Cue ID", "キューID", "Cue ID"},
    {2, "CueSheet", "キューシート", "CueSheet"},
    {3, "WorkUnit", "ワークユニット", "工作单元"},
};

constexpr CatalogRow kListColumnTextRandomWeightRows[] = {
    {0, "Track Name", "トラック名", "音轨名称"},
    {1, "Random Weight", "乱数重み", "随机权重"},
};

constexpr CatalogRow kListColumnTextSelectorEditorRows[] = {
    {0, "Track Name", "トラック名", "音轨名称"},
    {1, "SelectorLabel", "セレクターラベル", "选择器标签"},
    {2, "SelectorLabel Path", "セレクターラベルのパス", "选择器标签路径"},
};

constexpr CatalogRow kListColumnTextSpeakerSettingRows[] = {
    {0, "Speaker", "スピーカー", "扬声器"},
    {1, "Angle", "角度", "角度"},
};

constexpr CatalogRow kListColumnTextTrackTransitionRows[] = {
    {0, "Pattern Name", "パターン名", "模式名称"},
    {1, "Transition Source Track", "遷移元トラック", "过渡源音轨"},
    {2, "Transition Destination Track", "遷移先トラック", "过渡目标音轨"},
    {3, "Transition Type", "遷移方法", "过渡类型"},
};

constexpr CatalogRow kListCoumnTextWrongWaveFormRows[] = {
    {0, "File name", "ファイル名", "文件名称"},
    {1, "Details", "詳細", "详情信息"},
};

constexpr CatalogRow kListViewTabMenusRows[] = {
    {0, "Add Tab", "表示フィルタタブの追加", "添加显示过滤器标签"},
    {1, "Rename Tab", "表示フィルタタブ名の変更", "重命名显示过滤器标签"},
    {2, "Delete Tab", "表示フィルタタブの削除", "删除显示过滤器标签"},
};

constexpr CatalogRow kListViewTabNameRows[] = {
    {0, "Tab", "タブ", "标签"},
};

constexpr CatalogRow kLocalizeArrayRows[] = {
    {0, "Show %0", "%0を表示", "显示%0"},
    {1, "Hierarchical-Display", "階層化表示", "分层显示"},
    {2, "Filter", "フィルタ", "滤波器"},
    {3, "Display Filter", "表示フィルタ", "显示滤波器"},
};

constexpr CatalogRow kLocalizeWordsRows[] = {
    {0, "Action", "動作", "Action"},
    {1, "Shortcut Key", "ショートカットキー", "快捷键"},
    {2, "Start Playback Registered Cue", "登録したキューの再生開始", "开始播放已注册的Cue"},
    {3, "Stop Playback Registered Cue", "登録したキューの再生停止", "停止播放已注册的Cue"},
    {4, "Select Player", "プレイヤーの選択", "对象选择"},
    {5, "Cue", "キュー", "Cue"},
};

constexpr CatalogRow kPresetDialogTypeRows[] = {
    {0, "New Preset Name", "新規プリセット名", "新预设名称"},
    {1, "Rename", "名前変更", "重命名"},
};

constexpr CatalogRow kPreviewMoreInfoMessagesRows[] = {
    {0, "Load CueSheet \"%0\"", "キューシートのロード \"%0\"", "加载CueSheet\"%0\""},
};

constexpr CatalogRow kPropertyListMenuRows[] = {
    {0, "Set back to default value", "初期値に戻す", "设置回默认值"},
    {1, "Set back default value All", "全て初期値に戻す", "全部重置为默认值"},
};

constexpr CatalogRow kDuckoViewSplitBarTextRows[] = {
    {0, "DUCKO View", "DUCKOビュー", "DUCKO 视图"},
    {1, "Trigger TRISK", "戻りTRISK", "返回TRISK"},
    {2, "Changing TRISK", "変化TRISK", "变化TRISK"},
    {3, "Trigger Category Cue List", "トリガーカテゴリ キューリスト", "触发类别Cue列表"},
    {4, "Changing Category Cue List", "変化カテゴリ キューリスト", "变化类别Cue列表"},
};

constexpr CatalogRow kSearchTypesRows[] = {
    {0, "All", "全て", "所有"},
    {1, "CueSheet", "キューシート", "CueSheet"},
    {2, "Cue", "キュー", "Cue"},
    {3, "Track", "トラック", "音轨"},
    {4, "TRISK", "TRISK", "TRISK"},
    {5, "WaveForm", "ウェーブフォーム", "波形"},
    {6, "WaveForm Link", "ウェーブフォームリンク", "波形链接"},
    {7, "Cue Link", "キューリンク", "Cue链接"},
    {8, "External Cue Link", "外部キューリンク", "外部Cue链接"},
};

constexpr CatalogRow kSelectorTagRows[] = {
    {0, "(none)", "なし", "无"},
};

constexpr CatalogRow kSessionMessagesRows[] = {
    {0, "Add Cue \"%0\"", "キューの追加\"%0\"", "添加Cue\"%0\""},
    {1, "Drop Cue Here", "ここへキューをドロップ", "在此删除Cue"},
};

constexpr CatalogRow kToolStripDeleteMessagesRows[] = {
    {0, "Delete", "削除", "删除"},
    {1, "Delete selected objects", "選択オブジェクトを削除", "删除所选对象"},
};

constexpr CatalogRow kUniversalTrackMenusRows[] = {
    {0, "Create %0", "%0の作成", "创建%0"},
    {1, "Duplicate %0", "%0の複製", "复制并粘贴%0"},
    {2, "Join Previous Block", "前のブロックに結合", "结合前一个块"},
    {3, "Edit Block Destination Setting", "ブロックの遷移先の編集", "编辑块转换设置"},
    {4, "Delete %0", "%0の削除", "删除%0"},
    {5, "Color Setting", "色の設定", "颜色设置"},
    {6, "Property List", "プロパティリスト", "属性列表"},
};

constexpr CatalogRow kUniversalTrackMenuTipsRows[] = {
    {0, "Use block transition destination when the \"block destination\"", "ブロック遷移先が「ブロック遷移先指定」の時に利用できます。", "块转换目标在「指定块转换目标」时可用。"},
};

constexpr CatalogRow kWarnMessageRows[] = {
    {0, "There are no change in selected files.", "変更されたファイルはありません。", "在选择器文件中没有发生变化。"},
};

// clang-format on

}  // namespace

void RegisterTexts() {
    RegisterCatalogOf<Channels>(kChannelsRows);
    RegisterCatalogOf<ColumnHeaderOder>(kColumnHeaderOderRows);
    RegisterCatalogOf<CurveTypeDisplayName>(kCurveTypeDisplayNameRows);
    RegisterCatalogOf<DialogButtonText>(kDialogButtonTextRows);
    RegisterCatalogOf<DspSettingItemDeleteTexts>(kDspSettingItemDeleteTextsRows);
    RegisterCatalogOf<TriskListHeaderText>(kTriskListHeaderTextRows);
    RegisterCatalogOf<AutomationListHeaderText>(kAutomationListHeaderTextRows);
    RegisterCatalogOf<ExternalLinkCueWindowType>(kExternalLinkCueWindowTypeRows);
    RegisterCatalogOf<FilterTypeMenu>(kFilterTypeMenuRows);
    RegisterCatalogOf<FormType>(kFormTypeRows);
    RegisterCatalogOf<ListColumnTextAddLanguageSetting>(kListColumnTextAddLanguageSettingRows);
    RegisterCatalogOf<ListColumnTextExprotCueSheetCsv>(kListColumnTextExprotCueSheetCsvRows);
    RegisterCatalogOf<ListColumnTextLanguageSelector>(kListColumnTextLanguageSelectorRows);
    RegisterCatalogOf<ListColumnTextPreviewGameVariable>(kListColumnTextPreviewGameVariableRows);
    RegisterCatalogOf<ListColumnTextPreviewMoreInfox>(kListColumnTextPreviewMoreInfoxRows);
    RegisterCatalogOf<ListColumnTextSaveBinaryMulti>(kListColumnTextSaveBinaryMultiRows);
    RegisterCatalogOf<LocalizeOskel32BandEQ>(kLocalizeOskel32BandEQRows);
    RegisterCatalogOf<PreviewModeLabel>(kPreviewModeLabelRows);
    RegisterCatalogOf<PreviewMoreInfoListHeaderText>(kPreviewMoreInfoListHeaderTextRows);
    RegisterCatalogOf<PropertySettingTree>(kPropertySettingTreeRows);
    RegisterCatalogOf<PropertySettingTreeCategory>(kPropertySettingTreeCategoryRows);
    RegisterCatalogOf<FileManagerCategoryTabNames>(kFileManagerCategoryTabNamesRows);
    RegisterCatalogOf<FolderType>(kFolderTypeRows);
    RegisterCatalogOf<FormAddWorkUnitInfo>(kFormAddWorkUnitInfoRows);
    RegisterCatalogOf<ListColumnTextBeatSyncEditor>(kListColumnTextBeatSyncEditorRows);
    RegisterCatalogOf<ListColumnTextBookMarkList>(kListColumnTextBookMarkListRows);
    RegisterCatalogOf<ListColumnTextGameVariableEditor>(kListColumnTextGameVariableEditorRows);
    RegisterCatalogOf<ListColumnTextLanguageMaterialFiles>(kListColumnTextLanguageMaterialFilesRows);
    RegisterCatalogOf<ListColumnTextOverlapCueId>(kListColumnTextOverlapCueIdRows);
    RegisterCatalogOf<ListColumnTextRandomWeight>(kListColumnTextRandomWeightRows);
    RegisterCatalogOf<ListColumnTextSelectorEditor>(kListColumnTextSelectorEditorRows);
    RegisterCatalogOf<ListColumnTextSpeakerSetting>(kListColumnTextSpeakerSettingRows);
    RegisterCatalogOf<ListColumnTextTrackTransition>(kListColumnTextTrackTransitionRows);
    RegisterCatalogOf<ListCoumnTextWrongWaveForm>(kListCoumnTextWrongWaveFormRows);
    RegisterCatalogOf<ListViewTabMenus>(kListViewTabMenusRows);
    RegisterCatalogOf<ListViewTabName>(kListViewTabNameRows);
    RegisterCatalogOf<LocalizeArray>(kLocalizeArrayRows);
    RegisterCatalogOf<LocalizeWords>(kLocalizeWordsRows);
    RegisterCatalogOf<PresetDialogType>(kPresetDialogTypeRows);
    RegisterCatalogOf<PreviewMoreInfoMessages>(kPreviewMoreInfoMessagesRows);
    RegisterCatalogOf<PropertyListMenu>(kPropertyListMenuRows);
    RegisterCatalogOf<DuckoViewSplitBarText>(kDuckoViewSplitBarTextRows);
    RegisterCatalogOf<SearchTypes>(kSearchTypesRows);
    RegisterCatalogOf<SelectorTag>(kSelectorTagRows);
    RegisterCatalogOf<SessionMessages>(kSessionMessagesRows);
    RegisterCatalogOf<ToolStripDeleteMessages>(kToolStripDeleteMessagesRows);
    RegisterCatalogOf<UniversalTrackMenus>(kUniversalTrackMenusRows);
    RegisterCatalogOf<UniversalTrackMenuTips>(kUniversalTrackMenuTipsRows);
    RegisterCatalogOf<WarnMessage>(kWarnMessageRows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeViews
