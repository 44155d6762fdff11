/*
 * Turns a word's identifier and a language code into the text to show. The rows of literals are
 * copied once into a table of strings with one column per language, and Word answers with a
 * reference into that table. A lookup therefore builds no string after the first call, and the row
 * order must follow the FrontWord enumeration, because the enumerator's value is the row index.
 */
#include "app/front/front_words.h"

#include <array>

namespace vrpg {

namespace {
struct Words {
    const char* ko;
    const char* en;
    const char* ja;
};
// In the order of FrontWord.
const Words kWords[] = {
    {"도움말", "help", "ヘルプ"},
    {"도움말 (?, F1 또는 Esc: 닫기)", "Help (?, F1 or Esc: close)", "ヘルプ（?、F1、Esc：閉じる）"},
    {"버튼 옆의 키: 그 버튼 누르기\n"
     "방향키, WASD: 걷기 (한 번 누르면 한 걸음)\n"
     "n / N: 갈 곳 고르기 (다음 / 이전),  g: 고른 곳으로 걸어가기\n"
     "Tab, Shift-Tab: 입력 칸 (입력한 뒤 Enter)\n"
     "PgUp / PgDn: 긴 창 넘기기\n"
     "Esc: 뒤로 (휴대폰의 뒤로 키)\n"
     "F2: 개발자 보기 (오브젝트 이름)\n"
     "Ctrl-Q, Ctrl-C, F10: 게임 끝내기 (저장합니다)",
     "key beside a button: press that button\n"
     "arrows, WASD: walk (one step a press)\n"
     "n / N: choose where to go (next / previous),  g: walk there\n"
     "Tab, Shift-Tab: input fields (type, then Enter)\n"
     "PgUp / PgDn: page through a long window\n"
     "Esc: back (the phone's back key)\n"
     "F2: developer view (object names)\n"
     "Ctrl-Q, Ctrl-C, F10: quit the game (it saves)",
     "ボタンの横のキー：そのボタンを押す\n"
     "矢印キー、WASD：歩く（1回押すと1歩）\n"
     "n / N：行き先を選ぶ（次 / 前）、 g：選んだ所へ歩く\n"
     "Tab、Shift-Tab：入力欄（入力してEnter）\n"
     "PgUp / PgDn：長いウィンドウをめくる\n"
     "Esc：戻る（スマホの戻るキー）\n"
     "F2：開発者表示（オブジェクト名）\n"
     "Ctrl-Q、Ctrl-C、F10：ゲームを終わる（セーブします）"},
    {"이 화면에서 할 수 있는 것:", "On this screen:", "この画面でできること："},
    {"누를 버튼이 없습니다.", "No button to press here.", "押せるボタンはありません。"},
    {"걸어 다닐 수 있습니다.", "You can walk about here.", "ここでは歩き回れます。"},
    {"닫기", "close", "閉じる"},
    {"지도", "Map", "地図"},
    {"나", "you", "自分"},
    {"주민", "villager", "住民"},
    {"동료", "ally", "仲間"},
    {"적", "enemy", "敵"},
    {"주울 것", "pick-up", "拾える物"},
    {"장소", "place", "場所"},
    {"열린 문", "gate (open)", "開いた門"},
    {"닫힌 문", "gate (closed)", "閉じた門"},
    {"표지판", "sign board", "看板"},
    {"집·건물", "house", "家・建物"},
    {"퀘스트 지점", "quest point", "クエスト地点"},
    {"목표", "goal", "目標"},
    {"경계", "edge", "境界"},
    {"갈 곳", "go to", "行き先"},
    {"n: 갈 곳 고르기,  g: 걸어가기", "n: choose where to go,  g: walk there",
     "n：行き先を選ぶ、 g：歩いて行く"},
    {"위에 더 있음 (PgUp)", "more above (PgUp)", "上に続きあり（PgUp）"},
    {"아래에 더 있음 (PgDn)", "more below (PgDn)", "下に続きあり（PgDn）"},
    {"개의 창이 더 열려 있습니다 (터미널을 키우세요)", "more windows open (enlarge the terminal)",
     "個のウィンドウが他に開いています（端末を大きくしてください）"},
    {"터미널이 너무 작습니다. 최소 크기:", "The terminal is too small. It needs at least:",
     "端末が小さすぎます。最小サイズ："},
    {"버튼", "button", "ボタン"},
    {"게이지", "gauge", "ゲージ"},
    {"이 로캘은 UTF-8이 아니고 시스템에 UTF-8 로캘이 없어 한국어와 일본어가 제대로 보이지 않습니다.",
     "This locale is not UTF-8 and the system has no UTF-8 locale: Korean and Japanese texts cannot show.",
     "このロケールはUTF-8ではなく、システムにUTF-"
     "8ロケールがないため、韓国語と日本語が正しく表示されません。"},
    {"로그", "log", "ログ"},
};
// Compares only the number of rows with Count. Two swapped rows would still compile and show each
// other's text, so add a word at the same position in the enumeration and here.
static_assert(std::size(kWords) == static_cast<size_t>(FrontWord::Count));

const std::array<std::array<std::string, static_cast<size_t>(FrontWord::Count)>, 3>& Table() {
    // A function-local static is filled on the first call and then kept, so the references that
    // Word hands out stay valid while the program runs.
    static const auto table = [] {
        std::array<std::array<std::string, static_cast<size_t>(FrontWord::Count)>, 3> t;
        for (size_t i = 0; i < std::size(kWords); ++i) {
            t[0][i] = kWords[i].ko;
            t[1][i] = kWords[i].en;
            t[2][i] = kWords[i].ja;
        }
        return t;
    }();
    return table;
}
}  // namespace

const std::string& Word(FrontWord word, int languageCode) {
    // Maps the game's code to a table column: 1 gives 0 (Korean), 3 gives 2 (Japanese), and 2 or
    // anything else gives 1 (English). Word(FrontWord::Map, 3) thus reads Table()[2][7], "地図". The
    // word itself is not range-checked, so Count must not be passed.
    size_t language = languageCode == 1 ? 0 : languageCode == 3 ? 2 : 1;
    return Table()[language][static_cast<size_t>(word)];
}

}  // namespace vrpg
