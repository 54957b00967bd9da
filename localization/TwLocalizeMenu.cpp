#include "localization/TwLocalizeMenu.h"

#include "localization/CatalogBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMenu {

namespace {

// Rows are listed in the order the catalog is made; the catalog orders them by id.
// One row per entry: id, English, Japanese, Chinese (nullptr: no text in that language).
// clang-format off
constexpr CatalogRow kMainMenuRows[] = {
    {0, "File", "ファイル", "文件"},
    {1, "Edit", "編集", "编辑"},
    {2, "View", "表示", "视图"},
    {3, "Layout", "レイアウト", "布局"},
    {4, "Tool", "ツール", "工具"},
    {5, "Script", "スクリプト", "脚本"},
    {6, "Build", "ビルド", "构建"},
    {7, "Preview", "プレビュー", "预览"},
    {8, "Bounce", "バウンス", "Bounce"},
    {9, "Help", "ヘルプ", "帮助"},
};

constexpr CatalogRow kFileMenuRows[] = {
    {0, "&New Project...", "プロジェクトの新規作成(&N)...", "创建新项目(&N)..."},
    {1, "Open Project File...", "プロジェクトファイルを開く...", "打开新项目文件..."},
    {2, "Open &Recent Project File", "最近使ったプロジェクトファイル(&R)", "最近使用的项目文件(&R)"},
    {3, "Backup Project Files", "プロジェクトをバックアップ", "备份项目文件"},
    {4, "Backup All...", "全てバックアップ...", "备份全部..."},
    {5, "Backup (Not including waveform)(For support)...", "波形ファイルを除いてバックアップ(サポート用)...", "备份除波形文件以外内容(支持)..."},
    {6, "Save Project Files (All files)", "プロジェクト(全てのファイル）の保存", "保存项目文件(全部文件)"},
    {7, "Save Current Files", "現在の編集対象を保存", "保存当前文件编辑"},
    {10, "&Import File", "インポート(&I)", "导入文件(&I)"},
    {11, "Import CueSheet &CSV...", "キューシートCSVのインポート (&C)...", "导入CueSheet&CSV(&C)..."},
    {12, "Import AAF File...", "AAFファイルのインポート...", "AAF文件导入..."},
    {13, "Open Project File with &Verification...", "プロジェクトファイルを検証して開く(&V)...", "验证并打开项目文件(&V)..."},
    {14, "&Export File", "エクスポート(&E)", "导出文件(&E)"},
    {15, "Export CueSheet &CSV", "キューシートCSVのエクスポート(&C)...", "导出CueSheet&CSV文件(&C)..."},
    {16, "Convert", "変換", "转换"},
    {17, "Convert folder names to the current tool language setting...", "現在のツール言語にフォルダー名を変換...", "将文件夹名称转换为当前工具设置的语言..."},
    {18, "Version Control", "バージョン管理", "版本控制"},
    {19, "Settings...", "設定...", "设置..."},
    {20, "Browser...", "ブラウザー...", "浏览..."},
    {21, "Show in Explorer...", "エクスプローラーで開く...", "在资源管理器中打开..."},
    {22, "Open Vesk CueSheet Binary output folder with Explorer...", "Veskキューシートバイナリ出力先フォルダーをエクスプローラーで開く... ", "在资源管理器中打开Vesk Cue Sheet二进制输出目标文件夹... "},
    {23, "Exit", "終了", "退出"},
};

constexpr CatalogRow kEditMenuRows[] = {
    {0, "New Object", "新規オブジェクト", "新建对象"},
    {1, "Undo", "元に戻す", "撤销"},
    {2, "Redo", "やり直し", "恢复"},
    {3, "Copy", "コピー", "拷贝"},
    {4, "Cut", "切り取り", "剪切"},
    {5, "Paste", "貼り付け", "粘贴"},
    {6, "Duplicate", "複製", "复写"},
    {7, "Merge", "マージ", "合并"},
    {8, "Delete", "削除", "删除"},
    {9, "Search in \"%1\"", "「%1」内を検索", "在 \"%1\" 范围内搜索"},
    {10, "Search Entire Project", "全体から検索", "从全部内容中搜索"},
    {11, "Highlight object in Tree", "オブジェクトをハイライト", "突出显示对象"},
    {12, "Add Bookmark", "ブックマークに追加", "增加书签"},
    {14, "Midi Assign", "MIDIアサイン", "分配MIDI"},
    {15, "Add Tag", "タグを付ける", "分配MIDI"},
    {16, "Create New Tag", "新しいタグを作成", "分配MIDI"},
};

constexpr CatalogRow kViewMenuRows[] = {
    {0, "&Movie Window...", "ムービー ウィンドウ(&M)...", "视频(&M)..."},
    {1, "&Preview Window...", "プレビューウィンドウ(&P)...", "预览(&P)..."},
    {2, "&Session Window...", "セッションウィンドウ(&S)...", "Session(&S)..."},
    {3, "&VST Plugin Manager...", "VSTプラグインマネージャー...", "VST插件管理器..."},
    {4, "&Encode Manager...", "エンコードマネージャー...", nullptr},
    {5, "Preview Game Variables Window", "変数プレビューウィンドウ...", "变量预览窗口..."},
    {6, "Mixer(&I)", "ミキサー(&I)", "Mixer(&I)"},
    {7, "Launch the Vyr Vesk profiler...", "Vyr Veskプロファイラーを起動...", "启动 Vyr Vesk Profiler..."},
    {8, "Profiling Vyr Tonweave...", "Vyr Tonweaveをプロファイリングする...", "分析 Vyr Tonweave..."},
    {9, "Profiling your app while connected in-game...", "インゲーム接続中のアプリをプロファイリング...", "分析游戏中连接的应用程序..."},
    {10, "Material Player", "マテリアルプレーヤー", "素材"},
    {11, "Other View", "その他の表示", "其他"},
    {12, "Universe", "ユニバース", nullptr},
    {13, "Sequence marker auto generation setting for wave form registration...", "ウェーブフォーム登録時のシーケンスマーカー自動生成設定...", "波形登记的序列标记自动生成设置..."},
    {14, "Reset Current Layout(&R)", "現在のレイアウトをリセット(&R)", "重置当前布局"},
    {15, "Save Layout", "レイアウトを保存", "保存布局"},
    {16, "Save Layout As...", "レイアウトを別名で保存...", "将布局另存为..."},
    {17, "Delete Layout", "レイアウトを削除", "删除布局"},
    {18, "Load Layout", "レイアウト読み込み", "加载布局"},
    {19, "Open Layout Folder...", "レイアウトフォルダーを開く...", "打开布局文件夹..."},
    {20, "Revert All Layouts...", "全てのレイアウトを初期状態に戻す...", "还原所有布局..."},
    {21, "Lock Layout", "レイアウトをロックする", "锁定布局"},
    {22, "Unlock Layout", "レイアウトをアンロックする", "解锁布局"},
    {23, "Timeline Detail", "タイムラインインスペクター", "时间轴细节"},
    {24, "Main View", "メインビュー", "主视图"},
    {25, "Full Screen", "全画面表示", "全屏"},
};

constexpr CatalogRow kToolMenuRows[] = {
    {0, "Tool Settings...", "ツール設定...", "工具设置..."},
    {1, "KeyBoardShortCut...", "キーボードショートカット...", "键盘快捷键..."},
    {2, "MIDI Assign...", "MIDI設定...", "MIDI设置..."},
    {3, "MIDI Settings...", "MIDIアサイン...", "MIDI分配..."},
    {4, "SampleNum Calculator...", "サンプル数計算機...", "采样数计算器..."},
};

constexpr CatalogRow kBuildMenuRows[] = {
    {0, "Build Vesk &CueSheet Binary...", "Veskキューシートバイナリのビルド(&C)...", "构建Vesk CueSheet二进制文件..."},
    {1, "Build QG&N Only", "QGNのみビルド(&F)", "仅构建QGN文件(&F)"},
    {2, "Build (Last build settings)", "ビルド(最後にビルドした設定)", "构建(最后构建的设置)"},
    {3, "Build Vesk SoundProgram Binary...", "サウンドプログラムキューシートバイナリのビルド...", "构建Vesk CueSheet二进制文件..."},
};

constexpr CatalogRow kPreviewMenuRows[] = {
    {0, "&Play", "再生", "开始"},
    {1, "&Stop", "停止", "停止"},
    {2, "Forced Stop (with DSP)", "強制全停止(DSPも停止)", "強制全部停止(包含DSP)"},
    {3, "Stop Selected Cues", "選択キューのみ停止", "仅停止选择的Cues"},
    {4, "Preview playback at &cue selection", "キュー選択時再生(&C)", "在Cue被选择下预览播放"},
    {5, "&None", "なし(&N)", "无(&N)"},
    {6, "&Playback(Simple)", "再生(&P)", "播放(&P)"},
    {7, "Playback(&Switched)", "切り替え再生(&S)", "切换播放(&S)"},
    {8, "Build Selected Cues", "選択キューのみビルド再生", "构建选择的Cues"},
    {9, "Single Player Preview", "単一プレーヤープレビュー", "单一预览"},
    {10, "Auto Repreview", "自動再プレビュー", "自动重新预览"},
    {11, "Play Waveform File", "原音再生", "播放波形文件"},
    {13, "Stop Waveform File", "原音停止", "停止播放波形文件"},
    {14, "Start In-Game Preview", "インゲームプレビューの開始", "开始游戏内预览"},
    {15, "Stop In-Game Preview", "インゲームプレビューの停止", "停止游戏内预览"},
    {16, "&Reset Previewer", "プレビューアーをリセット", "重置预览"},
    {17, "&Reset MIDI Parameter", "MIDIパラメーターをリセット", nullptr},
    {18, "&Show PC Previewer Window...", "PCプレビューアーを表示...", "显示PC预览窗口..."},
    {19, "&Hide PC Previewer Window", "PCプレビューアーを非表示", "隐藏PC预览窗口"},
    {20, "Playback in binaural", "バイノーラルで再生する", nullptr},
};

constexpr CatalogRow kBounceMenuRows[] = {
    {0, "&Start Bounce", "バウンス開始(&S)", "开始Bounce(&S)"},
    {1, "St&op Bounce", "バウンス停止(&O)", "停止Bounce(&O)"},
    {2, "Set Output...", "バウンスファイルの出力先...", "设置输出..."},
    {3, "&Cue Bounce", "キューのバウンス(&C)", "Cue Bounce(&C)"},
    {4, "Cue Bounce &6ch", "キューのバウンス6ch (&6)", "Cue Bounce 6ch(&6)"},
    {5, "Bounce Settings...", "バウンス設定...", "Bounce设置..."},
};

constexpr CatalogRow kHelpMenuRows[] = {
    {0, "Open \"Vyr Zqv2 Tools User's Manual\" Website...", "「Vyr Zqv2ツール ユーザーズマニュアル」ウェブサイトを開く...", "打开「“Vyr Zqv2工具”用户手册」网站..."},
    {1, "VyrTonweave Revision History...", "VyrTonweave 変更履歴...", "VyrTonweave更新历史..."},
    {2, "CSV Format Reference...", "CSVフォーマットリファレンス...", "CSV格式参考..."},
    {3, "Open Start Page...", "スタートページを開く...", "打开开始页面..."},
    {4, "Open \"Vyr Technical Support\" Website...", "「テクニカルサポート」ウェブサイトを開く...", "打开「Vyr技术支持」网站..."},
    {5, "Open \"Download Demo Project (Jp)\" Website...", "「デモプロジェクトのダウンロード」ウェブサイトを開く...", "打开「下载Demo项目」网站..."},
    {6, "Open \"Search Zqv2 Document (Jp)\" Website...", "「Zqv2 SDKドキュメント検索」ウェブサイトを開く...", "打开「Zqv2 SDK文档搜索」网站..."},
    {7, "Open \"Zqv2 Tips (Jp)\" Website...", "「Zqv2 Tips」ウェブサイトを開く...", "打开「Zqv2提示」网站..."},
    {8, "Open \"Tutorial Movies\" Website...", "「チュートリアルムービー」ウェブサイトを開く...", "打开「视频教程」网站..."},
    {9, "Open \"Zqv2 Portal\" Website...", "「Zqv2 ポータルサイト」を開く...", "打开「Zqv2门户网站」网站..."},
    {10, "About Sending Usage Statistics...", "使用統計情報の送信について...", "关于发送使用统计信息..."},
    {11, "About VyrTonweave...", "Vyr Tonweaveについて...", "关于Vyr Tonweave..."},
};

constexpr CatalogRow kViewWidgetNameRows[] = {
    {0, "Detail", "ディティール", "细节"},
    {1, "Inspector", "インスペクター", "属性编辑器"},
    {2, "TRISK", "TRISK", "TRISK"},
    {3, "Point List", "ポイントリスト", "Point列表"},
    {4, "List Editor", "リストエディター", "列表编辑器"},
    {5, "Referred List", "被参照リスト", "参照列表"},
    {6, "Timeline", "タイムライン", "时间线"},
    {7, "Materials", "マテリアル", "素材"},
    {8, "Project Tree", "プロジェクトツリー", "项目树"},
    {9, "WorkUnits Tree", "ワークユニットツリー", "工作单元树"},
    {10, "Materials Tree", "マテリアルツリー", "素材树"},
    {11, "Log", "ログ", "日志"},
    {12, "Search", "検索", "检索"},
    {13, "Bookmark", "ブックマーク", "书签"},
    {14, "Mixer", "ミキサー", "Mixer"},
    {15, "Level Meter", "レベルメーター", "电平表"},
    {16, "Loudness Meter", "ラウドネスメーター", "电平表"},
    {17, "Category", "カテゴリ", "类别"},
    {18, "ParamPallet", "パラメーターパレット", "参数面板"},
    {19, "DUCKO", "DUCKO", "DUCKO"},
    {20, "Quick Help", "クイックヘルプ", "快速帮助"},
    {21, "Start Page", "スタートページ", "开始页面"},
    {23, "Scene", "シーン", "场景"},
    {24, "Player", "プレーヤー", "对象"},
    {22, "SoundProgramEditor", "サウンドプログラムエディター", "SoundProgram编辑器"},
};

constexpr CatalogRow kViewTabNameRows[] = {
    {0, "Cue", "キュー", "Cue"},
    {1, "Console", "コンソール", "控制台"},
    {2, "SEQ", "シーケンス", "SEQ"},
    {3, "Volume/Pitch", "ボリューム/ピッチ", "音量/音高"},
    {4, "Send", "センド", "发送"},
    {5, "VOICE", "ボイス", "Voice"},
    {6, "EG", "エンベロープ", "EG"},
    {7, "Filter", "フィルター", "Filter"},
    {8, "Pan", "パン", "Pan"},
    {9, "3DPos", "3Dポジショニング", "3D定位"},
    {10, "Repeat/Predelay", "自動繰り返し/プリディレイ", "自动重复/预延迟"},
    {11, "Track", "トラック", "音轨"},
    {12, "Selector", "セレクター", "选择器"},
    {13, "Switch", "スイッチ", "切换"},
    {14, "Random", "ランダム", "随机"},
    {15, "Action", "アクション", "Action"},
    {16, "Block", "ブロック", "块"},
    {17, "Sync", "ビート同期", "同步"},
};

constexpr CatalogRow kMessageRows[] = {
    {0, "The name of the destination Bus will be changed to \"%0\".\nPress “Ok” to change the BusMap to a “Custom” local BusMap and then change the name of the destination bus to \"%0\".\nPress “Cancel” to abort.\n\nYou can change the name of the destination Bus of the \"%1\" BusMap in Global Settings - BusMap.", "センド先バス名を\"%0\"に変更します。\nOKを押すとバスマップをローカルバスマップ「カスタム」に変更してセンド先バス名を\"%0\"に変更します。\nキャンセルを押すとバス名の変更をキャンセルします。\n\nバスマップ\"%1\"のセンド先バス名を変更する場合は、[全体設定-バスマップ]から変更を行ってください。", "将目标Bus名称变更为\"%0\"。\n按“ok”将BusMap更改为“自定义”本地BusMap，然后将目标总线的名称更改为\"%0\"。\n点击“取消”取消总线名称更改。\n\n您可以通过全局设置中的BusMap中更改目标Bus\"%1\" 的名称"},
};

constexpr CatalogRow kWarningRows[] = {
    {0, "A file already exists at the specified path. Press \"OK\" to discard the old file. %0", "指定したパスに、既にファイルが存在します。「OK」を選択すると古いファイルを破棄します。%0", "文件已存储在指定的路径中。点击「OK」以放弃旧文件。%0"},
    {1, "A WorkUnits folder already exists in the specified path. Press \"Yes\" to discard the old WorkUnits folder.%0", "指定したパスに、既にWorkUnitsフォルダーが存在します。「はい」を選択すると古いWorkUnitsフォルダーを破棄します。%0", "工作单元文件夹已经存储在指定的路径中。点击「Yes」以放弃旧工作单元文件夹。%0"},
};

constexpr CatalogRow kErrorRows[] = {
    {0, "ERR#Duplicate Category Name. \"%0\", \"%1\" Please change the name.", "ERR#カテゴリ名が重複しています。\"%0\",\"%1\" 名前を変更してください。", "ERR#类别名称重复。\"%0\",\"%1\" 请更改名称。"},
    {1, "ERR#Distance attenuation values (max, min) are invalid.\"%0\",\"%1\" Please change the values.", "ERR#減衰距離(最大、最小)の設定が不正です。\"%0\",\"%1\" 値を修正してください。", "ERR#衰减距离的(最大值,最小值)无效。\"%0\",\"%1\" 请更改相关值。"},
    {3, "Failed to build the QSK file. The same Cue ID already exists in Project.", "QSKファイルビルドに失敗しました。プロジェクト全体で重複するキューIDが存在します。", "QSK文件构建失败。项目中存在重复的Cue ID。"},
    {4, "Overlapping Cue Id \"%1\" Cue paths %2 .", "重複キューID \"%1\"、キューのパス: %2", "Overlapping Cue Id \"%1\" Cue paths %2 ."},
    {5, "ERR#Failed to build the QSK file. A Cue with a non-Polyphonic type has a Block parameter in \"%0\". (Not Implemented)", "ERR#QSKファイルビルドに失敗しました。\"%0\"に「ブロック且つシーケンスタイプがポリフォニック以外のキュー」が存在します。(未実装)", "ERR#QSK文件构建失败。在一个非复音Cue\"%0\"中存在了一个块参数。(未実装)"},
    {6, "ERR#Failed to build the QSK file. A Cue with a Switch type is not specified in \"%0\". Path:\"%1\"", "ERR#QSKファイルビルドに失敗しました。\"%0\"にシーケンスタイプ「スイッチ」で「スイッチ変数」が未指定のキューが存在します。パス:\"%1\"", "ERR#QSK文件构建失败。在切换类型的Cue中没有在\"%0\"处指定切换的参数值。路径:\"%1\""},
    {7, "ERR#Failed to build the QSK file.  There is a muted Track in \"%0\". Path:\"%1\"\n%2\nPlease enable \"Build with muted track\" from the project settings or unmute the track.", "ERR#QSKファイルビルドに失敗しました。\"%0\"にミュート状態のトラックが存在します。パス:\"%1\"\n%2\n「プロジェクト」の「ミュート状態のトラックを含むビルド」を有効にするか、ミュートを解除してください。", "ERR#QSK文件构建失败。存在静音的音轨\"%0\"。路径:\"%1\"\n%2\n请从项目设置中打开「构建静音音轨」或者将音轨的静音取消。"},
    {8, "ERR#Failed to build QSK file. Please change the wave form folder name doing QDP output setting or set QDP name. overlapping waveform folders \"%0\", \"%1\"", "ERR#ストリームQDP名が重複しています。ストリームQDP出力設定をしているウェーブフォームフォルダー名を変更するか、ストリームQDP名を設定してください。重複ウェーブフォームフォルダー \"%0\", \"%1\"", "ERR#QDP文件构建失败。请更改QDP输出设置或重新设置QDP文件名称。重复的波形文件夹\"%0\", \"%1\""},
    {10, "ERR#The Cue limit of the sub-sequence is not currently available.\"%0\",\"%1\" Please change the value.", "ERR#サブシーケンスのキューリミットは現在使用できません。\"%0\",\"%1\" 値を修正してください。", "ERR#在Cue限制中的子序列限制当前不可用。\"%0\",\"%1\" 请更改该值。"},
    {9, "ERR#Not found Block Destination \"%0\"", "ERR#ブロックリンク先が見つかりません。\"%0\"", "ERR#未找到块目标。\"%0\""},
    {11, "ERR#The file path of the output QGN is too long. The file path should not exceed %0 characters.", "ERR#出力するQGNのファイルパスが長すぎます。ファイルパスは%0文字を超えないようにして下さい。", "ERR#QGN文件输出路径过长。文件路径不应该超过%0个字符。"},
    {12, "ERR#The file path of the output QSK is too long. The file path should not exceed %0 characters. \"%1\"", "ERR#出力するQSKのファイルパスが長すぎます。ファイルパスは%0文字を超えないようにして下さい。\"%1\" ", "ERR#QSK文件输出路径过长。文件路径不应该超过%0个字符。\"%1\" "},
    {13, "ERR#The file path of the output QDP is too long. The file path should not exceed %0 characters. \"%1\"", "ERR#出力するQDPのファイルパスが長すぎます。ファイルパスは%0文字を超えないようにして下さい。\"%1\" ", "ERR#QDP文件输出路径过长。文件路径不应该超过%0个字符。\"%1\" "},
    {14, "ERR#The file path of the output QDP is too long. The file path should not exceed %0 characters. \"%1\"", "ERR#出力するQDPのファイルパスが長すぎます。ファイルパスは%0文字を超えないようにして下さい。\"%1\" ", "ERR#QDP文件输出路径过长。文件路径不应该超过%0个字符。\"%1\" "},
    {15, "ERR#The file path of the output Klq Cache is too long. This problem may be resolved when the project directory moves. \"%1\"", "ERR#エンコードキャッシュ用のファイルパスが長すぎます。プロジェクトディレクトリの場所を移動することで解決する可能性があります。 \"%1\" ", "ERR#编码缓存的文件路径太长。可以通过移动项目的目录位置来解决该问题。 \"%1\" "},
};

// clang-format on

}  // namespace

void RegisterTexts() {
    RegisterCatalogOf<MainMenu>(kMainMenuRows);
    RegisterCatalogOf<FileMenu>(kFileMenuRows);
    RegisterCatalogOf<EditMenu>(kEditMenuRows);
    RegisterCatalogOf<ViewMenu>(kViewMenuRows);
    RegisterCatalogOf<ToolMenu>(kToolMenuRows);
    RegisterCatalogOf<BuildMenu>(kBuildMenuRows);
    RegisterCatalogOf<PreviewMenu>(kPreviewMenuRows);
    RegisterCatalogOf<BounceMenu>(kBounceMenuRows);
    RegisterCatalogOf<HelpMenu>(kHelpMenuRows);
    RegisterCatalogOf<ViewWidgetName>(kViewWidgetNameRows);
    RegisterCatalogOf<ViewTabName>(kViewTabNameRows);
    RegisterCatalogOf<Message>(kMessageRows);
    RegisterCatalogOf<Warning>(kWarningRows);
    RegisterCatalogOf<Error>(kErrorRows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMenu
