"""QuestDataList: the 97 main quests, built from the stages' areas and enemy rosters."""
from names import ENEMIES

CHAPTERS = [
    ("1장 숲길", "Chapter 1: The Forest Road", "第1章 森の道"),
    ("2장 초록 평원", "Chapter 2: The Green Plains", "第2章 緑の平原"),
    ("3장 저주받은 땅", "Chapter 3: The Cursed Lands", "第3章 呪われた地"),
    ("4장 모래 바다", "Chapter 4: The Sea of Sand", "第4章 砂の海"),
    ("5장 늪과 눈", "Chapter 5: Marsh and Snow", "第5章 沼と雪"),
    ("6장 불의 산", "Chapter 6: The Fire Mountain", "第6章 火の山"),
    ("7장 오크의 땅", "Chapter 7: The Orc Lands", "第7章 オークの地"),
    ("8장 어둠의 성", "Chapter 8: The Dark Castle", "第8章 闇の城"),
]

# stage scene number: (chapter, area name, enemy name rows of its quests, boss row)
STAGES = {
    3: (0, ("속삭이는 숲", "Whispering Forest", "ささやきの森"), [0, 2, 1, 5], 36),
    4: (0, ("풍차 언덕", "Windmill Hill", "風車の丘"), [3, 4, 5, 1], 36),
    5: (1, ("햇살 초원", "Sunny Meadow", "ひだまり草原"), [3, 4, 6], 37),
    6: (1, ("산적 고개", "Bandit Pass", "山賊峠"), [10, 11, 6], 38),
    7: (1, ("거미 동굴", "Spider Cave", "クモの洞窟"), [9, 8, 7], 37),
    8: (1, ("고블린 야영지", "Goblin Camp", "ゴブリンの野営地"), [6, 7, 10], 37),
    9: (2, ("안개 묘지", "Misty Graveyard", "霧の墓地"), [12, 14, 15], 39),
    10: (2, ("무너진 예배당", "Ruined Chapel", "崩れた礼拝堂"), [15, 13, 8], 39),
    11: (2, ("뼈의 지하묘지", "Bone Catacomb", "骨の地下墓地"), [12, 13, 14], 39),
    12: (3, ("전갈 모래언덕", "Scorpion Dunes", "サソリの砂丘"), [16, 17, 11], 40),
    13: (3, ("오아시스 폐허", "Oasis Ruins", "オアシスの廃墟"), [16, 18, 10], 40),
    14: (3, ("파라오의 무덤", "Pharaoh's Tomb", "ファラオの墓"), [18, 17, 15], 40),
    15: (4, ("안개 늪", "Foggy Marsh", "霧の沼"), [20, 19, 5], 41),
    16: (4, ("도마뱀 습지", "Lizard Swamp", "トカゲの湿地"), [19, 20, 9], 41),
    17: (4, ("얼어붙은 계곡", "Frozen Valley", "凍てつく谷"), [21, 23, 22], 42),
    18: (4, ("설인 봉우리", "Yeti Peak", "イエティの峰"), [22, 21, 23], 42),
    19: (5, ("불씨 화산", "Ember Volcano", "火種の火山"), [24, 25, 35], 43),
    20: (6, ("오크 요새", "Orc Fortress", "オークの砦"), [26, 27, 28], 44),
    21: (6, ("트롤 다리", "Troll Bridge", "トロールの橋"), [28, 26, 33], 44),
    22: (6, ("하피 절벽", "Harpy Cliffs", "ハーピーの崖"), [29, 32, 27], 44),
    23: (7, ("어둠의 성문", "Dark Castle Gate", "闇の城門"), [30, 31, 32], 45),
    24: (7, ("마왕의 대전", "Demon Lord's Hall", "魔王の大広間"), [30, 31, 33], 45),
}

# quests per stage, in quest-number order (the last quest of a stage fights its boss)
QUESTS_PER_STAGE = [(3, 6), (4, 6), (5, 5), (6, 5), (7, 5), (8, 5), (9, 5), (10, 5), (11, 5),
                    (12, 5), (13, 5), (14, 5), (15, 4), (16, 4), (17, 4), (18, 4), (19, 5),
                    (20, 4), (21, 4), (22, 4), (23, 1), (24, 1)]

SUPPLY = ("잃어버린 보급품", "Lost Supplies", "失われた補給品")


def target_id(name_row):
    return ENEMIES[name_row][1].replace(" ", "").replace("'", "")


def _kill_texts(enemy, area, n, variant):
    k, e, j = enemy
    ak, ae, aj = area
    titles = [
        (f"{k} 토벌", f"Hunt: {e}", f"{j}討伐"),
        (f"{k} 퇴치", f"Drive Off the {e}", f"{j}退治"),
        (f"{ak}의 위협", f"Danger in {ae}", f"{aj}の脅威"),
    ]
    descs = [
        (f"{ak}에서 {k} {n}마리를 처치해 주세요.", f"Defeat {n} {e} in {ae}.", f"{aj}で{j}を{n}体倒してください。"),
        (f"마을 사람들이 {k} 때문에 {ak}에 가지 못합니다. {n}마리를 물리쳐 주세요.",
         f"The villagers can't reach {ae} for the {e}. Beat {n} of them.",
         f"{j}のせいで村人が{aj}へ行けません。{n}体倒してください。"),
        (f"{ak}의 길을 안전하게 만들어 주세요. 목표: {k} {n}마리.",
         f"Make the roads of {ae} safe. Goal: {n} {e}.",
         f"{aj}の道を安全にしてください。目標：{j}{n}体。"),
    ]
    return titles[variant % 3], descs[variant % 3]


def rows():
    out = []
    q = 0
    for stage, count in QUESTS_PER_STAGE:
        chapter, area, roster, boss = STAGES[stage]
        for i in range(count):
            last = i == count - 1
            final = q >= 95
            if last:
                enemy_row, amount = boss, 1
            elif i == 2 and count >= 5:
                enemy_row, amount = None, 5  # a pick-up quest
            else:
                enemy_row = roster[i % len(roster)]
                amount = 6 + (q // 8) + 2 * (i % 2)
            if q == 95:
                enemy_row, amount = 30, 20
            if enemy_row is None:
                tid = f"Supply{stage}"
                target = SUPPLY
                title = ("보급품 회수", "Recover the Supplies", "補給品の回収")
                desc = (f"{area[0]}에 떨어뜨린 보급품 {amount}개를 찾아 주세요.",
                        f"Find the {amount} supply crates dropped in {area[1]}.",
                        f"{area[2]}で落とした補給品を{amount}個探してください。")
            else:
                tid = target_id(enemy_row)
                target = ENEMIES[enemy_row]
                if last and not final:
                    title = (f"보스: {target[0]}", f"Boss: {target[1]}", f"ボス：{target[2]}")
                    desc = (f"{area[0]}을 다스리는 {target[0]}을(를) 쓰러뜨리세요!",
                            f"The {target[1]} rules {area[1]}. Bring it down!",
                            f"{area[2]}を支配する{target[2]}を倒せ！")
                else:
                    title, desc = _kill_texts(target, area, amount, q)
            if q == 95:
                title = ("성문 돌파", "Storm the Gate", "城門突破")
                desc = ("어둠의 성문을 지키는 기사들을 쓰러뜨리고 안으로 들어가세요.",
                        "Beat the knights guarding the gate and get inside.",
                        "城門を守る騎士を倒して中へ入れ。")
            if q == 96:
                title = ("마지막 결전", "The Final Battle", "最後の決戦")
                desc = ("마왕을 물리치고 출구로 나가세요. 마을이 기다립니다.",
                        "Defeat the Demon Lord and reach the exit. The village awaits.",
                        "魔王を倒して出口へ向かえ。村が待っている。")
            paid = q <= 94
            cost = 150 + 45 * q + (300 if last else 0) if paid else 0
            exp = 80 + 30 * q + (200 if last else 0) if paid else 0
            goods = [0, 0, 0, 0, 0, 0]  # Leather Powder Wood Tool Bait Seed
            if paid:
                goods[q % 5] = 2 + q // 15
                if q % 3 == 0:
                    goods[5] = 1 + q // 30
            out.append({
                "Cost": cost, "Exp": exp,
                "Leather": goods[0], "Powder": goods[1], "Wood": goods[2], "Tool": goods[3],
                "Bait": goods[4], "Seed": goods[5], "SeedType": (q * 7) % 19,
                "StageNumber": stage, "SpawnPoint": i % 3, "TargetID": tid, "TargetAmount": amount,
                "Chapter": CHAPTERS[chapter], "TItle": title, "Area": area, "Target": target,
                "Description": desc,
            })
            q += 1
    assert q == 97, q
    return out
