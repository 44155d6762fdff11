"""Names of things by kind, as (Korean, English, Japanese)."""

GEMS = [
    ("루비", "Ruby", "ルビー"), ("사파이어", "Sapphire", "サファイア"), ("에메랄드", "Emerald", "エメラルド"),
    ("토파즈", "Topaz", "トパーズ"), ("자수정", "Amethyst", "アメジスト"), ("다이아몬드", "Diamond", "ダイヤモンド"),
    ("진주", "Pearl", "真珠"), ("오팔", "Opal", "オパール"), ("석류석", "Garnet", "ガーネット"),
    ("아쿠아마린", "Aquamarine", "アクアマリン"),
]

# crop kinds 0..18; the seed name is the crop name followed by the word for seed
PLANTS = [
    ("밀", "Wheat", "小麦"), ("감자", "Potato", "じゃがいも"), ("당근", "Carrot", "にんじん"),
    ("양배추", "Cabbage", "キャベツ"), ("토마토", "Tomato", "トマト"), ("옥수수", "Corn", "とうもろこし"),
    ("양파", "Onion", "たまねぎ"), ("호박", "Pumpkin", "かぼちゃ"), ("딸기", "Strawberry", "いちご"),
    ("가지", "Eggplant", "なす"), ("고추", "Pepper", "とうがらし"), ("무", "Radish", "大根"),
    ("마늘", "Garlic", "にんにく"), ("고구마", "Sweet Potato", "さつまいも"), ("수박", "Watermelon", "スイカ"),
    ("멜론", "Melon", "メロン"), ("포도", "Grape", "ぶどう"), ("인삼", "Ginseng", "高麗人参"),
    ("황금 사과", "Golden Apple", "金のりんご"),
]

# shop items 0..40: (names, MinMoney, MaxMoney, Weight); later kinds drop in later stages
ITEMS = [
    (("토끼털", "Rabbit Fur", "ウサギの毛"), 20, 40, 1),
    (("슬라임 젤리", "Slime Jelly", "スライムゼリー"), 25, 45, 1),
    (("들꽃", "Wildflower", "野の花"), 25, 50, 1),
    (("약초", "Herb", "薬草"), 30, 60, 1),
    (("버섯", "Mushroom", "キノコ"), 30, 60, 1),
    (("늑대 가죽", "Wolf Pelt", "オオカミの毛皮"), 45, 90, 2),
    (("멧돼지 엄니", "Boar Tusk", "イノシシの牙"), 50, 100, 2),
    (("벌꿀", "Honey", "はちみつ"), 55, 110, 2),
    (("깃털", "Feather", "羽根"), 60, 120, 1),
    (("고블린 귀걸이", "Goblin Earring", "ゴブリンの耳飾り"), 70, 140, 1),
    (("거미줄", "Spider Silk", "クモの糸"), 80, 160, 1),
    (("박쥐 날개", "Bat Wing", "コウモリの羽"), 90, 180, 1),
    (("낡은 동전", "Old Coin", "古いコイン"), 100, 200, 1),
    (("은 반지", "Silver Ring", "銀の指輪"), 120, 240, 1),
    (("뼛조각", "Bone Shard", "骨のかけら"), 130, 260, 2),
    (("유령 구슬", "Ghost Orb", "ゴーストの玉"), 150, 300, 1),
    (("전갈 꼬리", "Scorpion Tail", "サソリの尾"), 170, 340, 2),
    (("사막 장미", "Desert Rose", "砂漠のバラ"), 190, 380, 2),
    (("붕대", "Old Bandage", "古い包帯"), 200, 400, 1),
    (("도마뱀 비늘", "Lizard Scale", "トカゲのうろこ"), 220, 440, 2),
    (("개구리 왕관", "Frog Crown", "カエルの王冠"), 240, 480, 2),
    (("얼음 결정", "Ice Crystal", "氷の結晶"), 260, 520, 2),
    (("설인 털", "Yeti Fur", "イエティの毛"), 280, 560, 3),
    (("눈꽃 부적", "Snow Charm", "雪のお守り"), 300, 600, 1),
    (("불씨 돌", "Ember Stone", "火種の石"), 330, 660, 3),
    (("용암 조각", "Lava Chunk", "溶岩のかけら"), 360, 720, 3),
    (("오크 투구", "Orc Helm", "オークの兜"), 390, 780, 4),
    (("주술 가면", "Shaman Mask", "呪術の仮面"), 420, 840, 2),
    (("트롤 발톱", "Troll Claw", "トロールの爪"), 450, 900, 3),
    (("하피 깃털", "Harpy Plume", "ハーピーの羽"), 480, 960, 1),
    (("검은 갑옷 조각", "Dark Plate", "黒い鎧のかけら"), 520, 1040, 4),
    (("마력 수정", "Mana Crystal", "魔力の水晶"), 560, 1120, 2),
    (("석상 파편", "Gargoyle Shard", "ガーゴイルの破片"), 600, 1200, 4),
    (("미노타우로스 뿔", "Minotaur Horn", "ミノタウロスの角"), 650, 1300, 4),
    (("고목 껍질", "Ancient Bark", "古木の樹皮"), 700, 1400, 3),
    (("용의 비늘", "Dragon Scale", "竜のうろこ"), 760, 1520, 3),
    (("별빛 모래", "Starlight Sand", "星の砂"), 820, 1640, 1),
    (("고대 유물", "Ancient Relic", "古代の遺物"), 880, 1760, 3),
    (("왕의 훈장", "Royal Medal", "王の勲章"), 950, 1900, 1),
    (("어둠의 보주", "Dark Orb", "闇の宝珠"), 1020, 2040, 2),
    (("영웅의 증표", "Hero's Token", "英雄の証"), 1100, 2200, 1),
]

# fish kinds 0..22: (names, Scarcity, MaxLength, MaxMoney, PlusMoney); lengths are 1.25 times the
# first-run records
FISH = [
    (("붕어", "Crucian Carp", "フナ"), 1, 70, 60, 5), (("잉어", "Carp", "コイ"), 1, 100, 80, 5),
    (("피라미", "Minnow", "オイカワ"), 1, 60, 50, 5), (("메기", "Catfish", "ナマズ"), 2, 180, 120, 10),
    (("송사리", "Killifish", "メダカ"), 1, 30, 40, 5), (("빈 깡통", "Empty Can", "空き缶"), 1, 120, 20, 2),
    (("송어", "Trout", "マス"), 2, 150, 140, 10), (("미꾸라지", "Loach", "ドジョウ"), 1, 60, 60, 5),
    (("농어", "Sea Bass", "スズキ"), 2, 150, 160, 10), (("낡은 장화", "Old Boot", "古い長靴"), 1, 200, 20, 2),
    (("연어", "Salmon", "サケ"), 3, 100, 200, 15), (("고등어", "Mackerel", "サバ"), 2, 150, 180, 10),
    (("전갱이", "Horse Mackerel", "アジ"), 2, 150, 170, 10), (("도미", "Sea Bream", "タイ"), 3, 180, 260, 15),
    (("광어", "Flounder", "ヒラメ"), 3, 150, 280, 15), (("농어왕", "King Bass", "キングスズキ"), 3, 150, 300, 20),
    (("참치", "Tuna", "マグロ"), 4, 300, 420, 25), (("복어", "Pufferfish", "フグ"), 3, 120, 320, 20),
    (("황새치", "Swordfish", "カジキ"), 4, 300, 480, 25), (("상어", "Shark", "サメ"), 4, 400, 560, 30),
    (("고래상어", "Whale Shark", "ジンベエザメ"), 5, 500, 700, 40), (("해초 덩어리", "Seaweed Clump", "海藻のかたまり"), 1, 300, 30, 3),
    (("황금 잉어", "Golden Carp", "金のコイ"), 5, 600, 900, 50),
]

# npc ids 0..30: 27 Caley (quest board), 28 Lara (shop keeper), 29 the dog (its shown name is
# the player's), 30 Albert (castle)
NPCS = [
    ("토미", "Tommy", "トミー"), ("베티", "Betty", "ベティ"), ("그레고리", "Gregory", "グレゴリー"),
    ("한나", "Hannah", "ハンナ"), ("마르코", "Marco", "マルコ"), ("엘리자", "Eliza", "エリザ"),
    ("피피", "Pippi", "ピッピ"), ("브루노", "Bruno", "ブルーノ"), ("볼칸", "Vulcan", "ヴァルカン"),
    ("루시", "Lucy", "ルーシー"), ("선장 호크", "Captain Hawk", "ホーク船長"), ("마부 오스카", "Oscar the Driver", "御者オスカー"),
    ("레이나", "Rayna", "レイナ"), ("노아", "Noah", "ノア"), ("광부 더그", "Doug the Miner", "鉱夫ダグ"),
    ("에밀리", "Emily", "エミリー"), ("샘", "Sam", "サム"), ("클라라", "Clara", "クララ"),
    ("벤", "Ben", "ベン"), ("미아", "Mia", "ミア"), ("잭", "Jack", "ジャック"),
    ("올리비아", "Olivia", "オリビア"), ("해리", "Harry", "ハリー"), ("소피", "Sophie", "ソフィー"),
    ("레오", "Leo", "レオ"), ("그레이스", "Grace", "グレース"), ("맥스", "Max", "マックス"),
    ("케일리", "Caley", "ケイリー"), ("라라", "Lara", "ララ"), ("강아지", "Dog", "イヌ"),
    ("알버트", "Albert", "アルバート"),
]

# enemy name rows 0..47: the templates' name index
ENEMIES = [
    ("슬라임", "Slime", "スライム"), ("빨간 슬라임", "Red Slime", "レッドスライム"), ("들토끼", "Wild Hare", "野ウサギ"),
    ("늑대", "Wolf", "オオカミ"), ("멧돼지", "Boar", "イノシシ"), ("독버섯", "Toadstool", "毒キノコ"),
    ("고블린", "Goblin", "ゴブリン"), ("고블린 궁수", "Goblin Archer", "ゴブリンアーチャー"), ("큰 박쥐", "Giant Bat", "大コウモリ"),
    ("동굴 거미", "Cave Spider", "洞窟グモ"), ("산적", "Bandit", "山賊"), ("산적 궁수", "Bandit Archer", "山賊の弓使い"),
    ("해골 병사", "Skeleton", "スケルトン"), ("해골 궁수", "Skeleton Archer", "スケルトンアーチャー"), ("좀비", "Zombie", "ゾンビ"),
    ("유령", "Ghost", "ゴースト"), ("전갈", "Scorpion", "サソリ"), ("모래 벌레", "Sand Worm", "サンドワーム"),
    ("미라", "Mummy", "ミイラ"), ("리자드맨", "Lizardman", "リザードマン"), ("개구리 전사", "Frog Warrior", "カエル戦士"),
    ("얼음 늑대", "Ice Wolf", "アイスウルフ"), ("설인", "Yeti", "イエティ"), ("눈의 마법사", "Snow Mage", "雪の魔術師"),
    ("불꽃 임프", "Fire Imp", "ファイアインプ"), ("용암 골렘", "Lava Golem", "溶岩ゴーレム"), ("오크", "Orc", "オーク"),
    ("오크 주술사", "Orc Shaman", "オークシャーマン"), ("트롤", "Troll", "トロール"), ("하피", "Harpy", "ハーピー"),
    ("암흑 기사", "Dark Knight", "暗黒騎士"), ("암흑 마법사", "Dark Mage", "暗黒魔術師"), ("가고일", "Gargoyle", "ガーゴイル"),
    ("미노타우로스", "Minotaur", "ミノタウロス"), ("고목 정령", "Treant", "トレント"), ("새끼 용", "Drake", "ドレイク"),
    ("킹 슬라임", "King Slime", "キングスライム"), ("고블린 족장", "Goblin Chief", "ゴブリン族長"), ("산적 두목", "Bandit Boss", "山賊の親分"),
    ("리치", "Lich", "リッチ"), ("사막의 왕", "Desert King", "砂漠の王"), ("늪의 여왕", "Swamp Queen", "沼の女王"),
    ("서리 거인", "Frost Giant", "フロストジャイアント"), ("화염 드래곤", "Fire Dragon", "ファイアドラゴン"), ("오크 대장군", "Orc Warlord", "オーク大将軍"),
    ("마왕", "Demon Lord", "魔王"), ("떠돌이 모험가", "Rival Adventurer", "さすらいの冒険者"), ("훈련용 허수아비", "Training Dummy", "訓練用かかし"),
]

# ranking classes 0..10 (0 the top), with classLevel and the tax range
RANK_CLASSES = [
    ("전설", "Legend", "レジェンド"), ("영웅", "Hero", "ヒーロー"), ("대장군", "Grand General", "大将軍"),
    ("장군", "General", "将軍"), ("기사단장", "Knight Captain", "騎士団長"), ("기사", "Knight", "騎士"),
    ("용병대장", "Mercenary Chief", "傭兵隊長"), ("용병", "Mercenary", "傭兵"), ("병사", "Soldier", "兵士"),
    ("훈련병", "Recruit", "訓練兵"), ("새내기", "Rookie", "ルーキー"),
]

# ranked-mode areas (no reader), with the product index each area yields
AREAS = [
    (("초원", "Grassland", "草原"), 0), (("숲", "Forest", "森"), 1), (("호숫가", "Lakeside", "湖畔"), 2),
    (("언덕", "Hills", "丘"), 3), (("사막", "Desert", "砂漠"), 4), (("늪지", "Marsh", "湿地"), 5),
    (("설원", "Snowfield", "雪原"), 0), (("화산", "Volcano", "火山"), 1), (("협곡", "Canyon", "峡谷"), 2),
    (("고성", "Old Castle", "古城"), 3), (("항구 도시", "Harbour Town", "港町"), 4), (("수도", "Capital", "首都"), 5),
]

SEED_WORD = ("씨앗", "Seed", "の種")
