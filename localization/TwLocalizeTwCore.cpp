#include "localization/TwLocalizeTwCore.h"

#include "localization/CatalogBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeTwCore {

namespace {

// Every entry has all three languages.
// One row per entry: id, English, Japanese, Chinese (nullptr: no text in that language).
// clang-format off
constexpr CatalogRow kTwCoreLocalizeMessagesRows[] = {
    {1, "Cannot delete a \"%1\". %1 is referenced in \"%3\" of %2.\n.Referencing item path:\"%4\"", "\"%1\"を削除することができません。\n%1は%2の\"%3\"で参照されています。\n参照を除いてから削除を行ってください。\n参照アイテムのパス:\"%4\"", "无法删除 \"%1\"%1由\"%3\"%2引用.\n参考对象路径:\"%4\""},
    {2, "Failed to merge objects. Objects with different types can not be merged.", "マージに失敗しました。タイプの異なるアイテムをマージすることはできません。", "合并失败，无法合并不同类型的对象。"},
    {3, "Failed to merge objects. Objects containing the same TRISK-Control reference can not be merged.", "マージに失敗しました。マージ対象に同じTRISK-Controlを指定しているTRISKが含まれています。", "合并失败，无法合并包含相同TRISK-Control引用的TRISK的对象。"},
    {4, "Failed to merge objects. \"Track Transition by Selector\" and a \"Switch\" Cue can not be merged.", "マージに失敗しました。セレクターによるトラック遷移のキュー、スイッチ変数が異なるスイッチのキューはマージできません。", "合并失败，无法合并Cue类型为\"根据选择器进行音轨过渡\"以及\"切换\"的Cue。"},
    {5, "Failed to merge objects. Objects containing CueLink can not be merged.", "マージに失敗しました。キューリンクを含むアイテムはマージできません。", "合并失败，无法合并包含Cue链接的对象。"},
    {6, "Failed to merge objects. Objects containing Block can not be merged.", "マージに失敗しました。ブロックを含むアイテムはマージできません。", "合并失败，无法合并包含块的对象。"},
    {7, "Failed to merge objects. Sequence end markers conflict.", "マージに失敗しました。シーケンスエンドマーカーが衝突しています。", "合并失败，序列结束标记发生冲突。"},
    {8, "Failed to merge objects. DUCKO Sequence end markers conflict.", "マージに失敗しました。DUCKOのシーケンスエンドマーカーが衝突しています。", "合并失败，DUCKO序列标记发生冲突。"},
    {9, "The same name object exists in the merge destination.\nChange the name and merge ?", "マージ先に同名のアイテムが存在しています。\n名前を変更してマージをしてよろしいですか？", "合并目标中存在相同的名称对象。\n是否要重命名且合并？"},
    {10, "Material loop interpretation function is supported from Ver.3.35.00.\nIf \"Use All Markers\" is set in the \"LoopInterpretation\" setting, all markers included in the waveform file are subject to loop information.\nIn order to maintain the loop information of the project created before Ver.3.35.00, change the \"LoopInterpretation\" setting which is \"Use All Markers\" to \"Use Loop Markers\".", "マテリアルのループ解釈機能がVer.3.35.00からサポートになりました。ループ解釈設定に「すべてのマーカー」が設定されていると、波形ファイルに含まれるすべてのマーカーがループ情報の対象になります。\nVer.3.35.00より前で作成したプロジェクトのループ情報を維持するために、「すべてのマーカー」になっているループ解釈設定を「ループマーカーのみ」に変更します。", "音频素材的循环解释功能会在Ver.3.35.00版本中支持。\n如果\"使用全部标记\"在\"循环解释\"功能中被设置，则波形文件中包含的所有标记都受循环信息的影响。\n为了维护在Ver.3.35.00之前创建项目的循环信息，将\"使用全部标记\"的\"循环解释\"设置为\"使用循环标记\"。"},
    {11, "SelectorLabel was applied to \"DefaultSelectorLabel\" of Selector\nbecause playback of a Cue using a Selector on a player not set with a SelectorLabel causes a preview error.", "セレクターラベルの設定がされていないプレーヤで、セレクターを使用したキューの再生を行うとプレビューエラーが発生するため、\n\"デフォルトセレクターラベル\"の設定がないセレクターにセレクターラベルを設定しました。", "由于在使用没有设置选择器的Player播放了带有选择器的Cue从而导致了预览错误，因此已为选择器设置了\n\"默认选择器标签\"。"},
    {12, "The effect bypass on the snapshot side is different from the effect bypass of the DSP setting. The effects bypass on the snapshot side has been changed to the bypass setting on the DSP setting side.", "スナップショット側のエフェクトバイパスがDSP設定のエフェクトバイパスと異なっています。スナップショット側のエフェクトバイパスをDSP設定側のエフェクトバイパスと同じ設定に修正を行いました。", "快照的Bypass与DSP设置的Bypass不同。将快照的Bypass更改为与DSP设置的Bypass相同的设置"},
};

// clang-format on

}  // namespace

void RegisterTexts() {
    RegisterCatalogOf<TwCoreLocalizeMessages>(kTwCoreLocalizeMessagesRows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeTwCore
