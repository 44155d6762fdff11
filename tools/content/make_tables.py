#!/usr/bin/env python3
"""Writes content/tables/<TableName>.csv, the game's thirty data tables, and row_ids.h, the
names of the rows the code addresses (from row_ids.py).

The CSVs and the header are committed; edit the lists here and run this script. A test runs it
with --check, which fails when the committed files differ from what it writes. Run from anywhere:
    python3 tools/content/make_tables.py [--out DIR] [--check]
"""
import argparse
import csv
import filecmp
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import descriptions  # noqa: E402
import dialogs  # noqa: E402
import names  # noqa: E402
import quests  # noqa: E402
import row_ids  # noqa: E402

TABLES = pathlib.Path(__file__).resolve().parents[2] / "content" / "tables"
OUT = TABLES
K, E, J = 0, 1, 2


def write(table, columns, rows):
    OUT.mkdir(parents=True, exist_ok=True)
    with open(OUT / f"{table}.csv", "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Index"] + columns)
        for i, row in enumerate(rows):
            missing = [c for c in columns if c not in row]
            if missing:
                raise SystemExit(f"{table} row {i}: no value for {missing}")
            w.writerow([i] + [fmt(row[c]) for c in columns])


def fmt(v):
    if isinstance(v, float):
        return f"{v:.4g}" if abs(v) < 1000 else f"{v:.1f}"
    return v


def tri(prefix_k, prefix_e, prefix_j, t):
    return {prefix_k: t[K], prefix_e: t[E], prefix_j: t[J]}


# ---------------------------------------------------------------- level tables
def player_data():
    rows = []
    for lv in range(1, 46):
        rows.append({"Level": lv,
                     "MaxExp": int(round((100 + 60 * lv ** 1.6) / 10) * 10),
                     "MaxHp": 850 + 95 * (lv - 1) + 2 * (lv - 1) ** 2,
                     "BaseAttack": 10 + 4 * (lv - 1) + (lv - 1) ** 2 // 20})
    write("PlayerDataList", ["Level", "MaxExp", "MaxHp", "BaseAttack"], rows)


def enemy_data():
    rows = []
    for lv in range(1, 51):
        rows.append({"Level": lv, "NomalDamage": 20 + 6 * (lv - 1) + (lv - 1) ** 2 // 10,
                     "MaxHp": 80 + 40 * (lv - 1) + 2 * (lv - 1) ** 2,
                     "StunTime": round(2.0 + 0.05 * lv, 2), "StunDamag": 5 + lv})
    write("EnemyDataList", ["Level", "NomalDamage", "MaxHp", "StunTime", "StunDamag"], rows)


def npc_data():
    rows = []
    for lv in range(1, 11):
        rows.append({"Level": lv, "MaxExp": 3 + 2 * lv, "LimitMoney": int(60 * lv ** 1.5),
                     "MaxMoney": 1000 + 1200 * (lv - 1)})
    write("NpcDataList", ["Level", "MaxExp", "LimitMoney", "MaxMoney"], rows)


def lara_data():
    rows = []
    for lv in range(0, 21):
        rows.append({"Level": lv, "Salary": 0 if lv == 0 else 100 + 40 * lv,
                     "Cost": 0 if lv == 0 else 400 + 350 * lv,
                     "UseExp": 0 if lv == 0 else 200 + 220 * lv})
    write("LaraDataList", ["Level", "Salary", "Cost", "UseExp"], rows)


GOLEM_GEMS = {"Tree": (2, 3), "Fire": (0, 8), "Stone": (3, 7), "Ice": (1, 9), "Iron": (5, 4)}


def golem_data():
    rows = []
    for lv in range(1, 31):
        r = {"Level": lv, "MinAttack": round(0.3 + 0.04 * lv, 2), "MaxAttack": round(0.5 + 0.05 * lv, 2),
             "MaxHp": round(0.6 + 0.03 * lv, 2), "Cost": 300 + 150 * lv, "Exp": 200 + 100 * lv,
             "StuffAmount01": 1 + lv // 3, "StuffAmount02": 1 + lv // 4}
        cols = {"Tree": ("TreeStuff01", "TreeStuff02"), "Fire": ("FireSStuff01", "FireStuff02"),
                "Stone": ("StoneStuff01", "StoneStuff02"), "Ice": ("IceStuff01", "IceStuff02"),
                "Iron": ("IronStuff01", "IronStuff02")}
        for kind, (c1, c2) in cols.items():
            r[c1], r[c2] = GOLEM_GEMS[kind]
        rows.append(r)
    write("GolemDataList", ["Level", "MinAttack", "MaxAttack", "MaxHp", "Cost", "Exp", "TreeStuff01",
                            "TreeStuff02", "FireSStuff01", "FireStuff02", "StoneStuff01",
                            "StoneStuff02", "IceStuff01", "IceStuff02", "IronStuff01",
                            "IronStuff02", "StuffAmount01", "StuffAmount02"], rows)


def magicmon_data():
    rows = [{"Level": lv, "Exp": 3 + 2 * lv, "MinAttack": round(0.5 + 0.05 * lv, 2),
             "MaxAttack": round(0.9 + 0.07 * lv, 2)} for lv in range(1, 31)]
    write("MagicmonDataList", ["Level", "Exp", "MinAttack", "MaxAttack"], rows)


def castle_data():
    rows = []
    for lv in range(1, 21):
        rows.append({"Level": lv, "CastleMaxHp": 500 + 150 * (lv - 1) + 5 * (lv - 1) ** 2,
                     "Cost": 800 + 500 * lv, "Wood": 10 + 4 * lv, "Leather": 3 + 2 * lv,
                     "Powder": 2 + lv, "plantNameIndex": (lv * 5) % 19, "GemNameIndex": lv % 10,
                     "PlantAmount": 2 + lv // 2, "GemAmount": 1 + lv // 3,
                     "MendingCost": 200 + 80 * lv, "MendingWood": 5 + lv, "MendingTool": 2 + lv // 2})
    write("CastleDataList", ["Level", "CastleMaxHp", "Cost", "Wood", "Leather", "Powder",
                             "plantNameIndex", "GemNameIndex", "PlantAmount", "GemAmount",
                             "MendingCost", "MendingWood", "MendingTool"], rows)


def potion_data():
    rows = []
    for i in range(10):  # slot level i + 1; material row i (rows 0..8 are drawn)
        rows.append({"RecoveryUsage": 1 + i // 3, "RecoveryPercent": round(0.2 + 0.03 * i, 2),
                     "RecoveryTime": round(0.02 + 0.004 * i, 3), "AttackUsage": 1 + i // 3,
                     "AttackPower": round(1.0 + 0.15 * i, 2), "AttackTime": round(0.02 + 0.004 * i, 3),
                     "HealingUsage": 1 + i // 4, "HealingPercent": round(0.3 + 0.06 * i, 2),
                     "ReStuff01": (2 * i) % 19, "ReStuff02": (2 * i + 1) % 19,
                     "HeStuff01": (2 * i + 5) % 19, "HeStuff02": (2 * i + 6) % 19,
                     "AtStuff01": (2 * i + 10) % 19, "AtStuff02": (2 * i + 11) % 19})
    write("PotionDataList", ["RecoveryUsage", "RecoveryPercent", "RecoveryTime", "AttackUsage",
                             "AttackPower", "AttackTime", "HealingUsage", "HealingPercent",
                             "ReStuff01", "ReStuff02", "HeStuff01", "HeStuff02", "AtStuff01",
                             "AtStuff02"], rows)


DISHES = [
    ("주먹밥", "Rice Ball", "おにぎり"), ("감자 수프", "Potato Soup", "ポテトスープ"),
    ("당근 볶음", "Fried Carrots", "にんじん炒め"), ("양배추 롤", "Cabbage Roll", "ロールキャベツ"),
    ("토마토 스튜", "Tomato Stew", "トマトシチュー"), ("옥수수 빵", "Corn Bread", "コーンブレッド"),
    ("양파 수프", "Onion Soup", "オニオンスープ"), ("호박 파이", "Pumpkin Pie", "かぼちゃパイ"),
    ("딸기 케이크", "Strawberry Cake", "いちごケーキ"), ("가지 그라탱", "Eggplant Gratin", "なすのグラタン"),
    ("매운 볶음밥", "Spicy Fried Rice", "ピリ辛チャーハン"), ("무 조림", "Braised Radish", "大根の煮物"),
    ("마늘 구이", "Garlic Roast", "にんにく焼き"), ("고구마 맛탕", "Candied Sweet Potato", "大学いも"),
    ("수박 화채", "Watermelon Punch", "スイカポンチ"), ("멜론 빙수", "Melon Shaved Ice", "メロンかき氷"),
    ("포도 타르트", "Grape Tart", "ぶどうタルト"), ("인삼 닭백숙", "Ginseng Chicken", "参鶏湯"),
    ("황금 사과 파이", "Golden Apple Pie", "金のりんごパイ"), ("용사의 만찬", "Hero's Feast", "勇者のごちそう"),
    ("전설의 코스 요리", "Legendary Course", "伝説のフルコース"),
]


def cooking_data():
    rows = []
    for n in range(21):
        r = {"Level": n + 1, "StayTime": 180 + 20 * n, "MaxWeight": 25 + 5 * n,
             "Cost": 0 if n == 0 else 250 + 180 * n,
             "CookingNameKor": DISHES[n][K], "CookingNameEng": DISHES[n][E], "CookingNameJap": DISHES[n][J]}
        for s in range(4):
            r[f"Stuff0{s + 1}"] = (n + 3 * s) % 19
            r[f"StuffAmount0{s + 1}"] = 0 if n == 0 else 1 + n // 4 + (s == 0)
        rows.append(r)
    write("CookingNameList", ["Level", "CookingNameKor", "StayTime", "MaxWeight", "Cost", "Stuff01",
                              "Stuff02", "Stuff03", "Stuff04", "StuffAmount01", "StuffAmount02",
                              "StuffAmount03", "StuffAmount04", "CookingNameEng", "CookingNameJap"], rows)


def building_data():
    rows = []
    for i in range(13):  # shop site i; house count i
        rows.append({"ShopCost": 300 + 400 * i, "ShopWood": 10 + 5 * i, "ShopTool": 5 + 3 * i,
                     "HouseCost": 500 + 300 * i, "HouseWood": 15 + 4 * i, "HouseTool": 5 + 2 * i})
    write("BuildingStuffDataList", ["ShopCost", "ShopWood", "ShopTool", "HouseCost", "HouseWood",
                                    "HouseTool"], rows)


# ---------------------------------------------------------------- equipment
WEAPON_NAMES = [  # grade: (sword, axe, mace)
    (("녹슨 검", "Rusty Sword", "錆びた剣"), ("나무꾼 도끼", "Woodcutter's Axe", "木こりの斧"), ("나무 곤봉", "Wooden Club", "木の棍棒")),
    (("청동 검", "Bronze Sword", "青銅の剣"), ("청동 도끼", "Bronze Axe", "青銅の斧"), ("청동 철퇴", "Bronze Mace", "青銅のメイス")),
    (("철검", "Iron Sword", "鉄の剣"), ("철도끼", "Iron Axe", "鉄の斧"), ("철퇴", "Iron Mace", "鉄のメイス")),
    (("강철 검", "Steel Sword", "鋼の剣"), ("강철 도끼", "Steel Axe", "鋼の斧"), ("강철 철퇴", "Steel Mace", "鋼のメイス")),
    (("기사의 검", "Knight's Sword", "騎士の剣"), ("전투 도끼", "Battle Axe", "バトルアックス"), ("전투 철퇴", "War Mace", "ウォーメイス")),
    (("은빛 검", "Silver Sword", "銀の剣"), ("은빛 도끼", "Silver Axe", "銀の斧"), ("은빛 철퇴", "Silver Mace", "銀のメイス")),
    (("룬 검", "Rune Sword", "ルーンソード"), ("룬 도끼", "Rune Axe", "ルーンアックス"), ("룬 철퇴", "Rune Mace", "ルーンメイス")),
    (("용살자의 검", "Dragonslayer", "ドラゴンスレイヤー"), ("용살자의 도끼", "Dragon Cleaver", "ドラゴンクリーバー"), ("용살자의 철퇴", "Dragon Crusher", "ドラゴンクラッシャー")),
    (("영웅의 검", "Hero's Blade", "英雄の剣"), ("영웅의 도끼", "Hero's Axe", "英雄の斧"), ("영웅의 철퇴", "Hero's Mace", "英雄のメイス")),
    (("전설의 검", "Legend Blade", "伝説の剣"), ("전설의 도끼", "Legend Axe", "伝説の斧"), ("전설의 철퇴", "Legend Mace", "伝説のメイス")),
    (("수련용 검", "Training Sword", "練習用の剣"), ("수련용 도끼", "Training Axe", "練習用の斧"), ("수련용 철퇴", "Training Mace", "練習用のメイス")),
]


def weapon_data():
    rows = []
    for g, (sword, axe, mace) in enumerate(WEAPON_NAMES):
        if g == 10:  # the starting weapon
            lo, hi, c0, c1, p0, p1 = 0.45, 0.55, 5, 5, 10, 20
        else:
            lo, hi = round(0.7 + 0.25 * g, 2), round(1.0 + 0.3 * g, 2)
            c0, c1 = 5 + g, 7 + g + g // 2
            p0, p1 = 60 + 90 * g + 10 * g * g, 120 + 160 * g + 20 * g * g
        r = {"MinAttack": lo, "MaxAttack": hi, "MinCritical": c0, "MaxCritical": c1,
             "MinPrice": p0, "MaxPrice": p1}
        r.update(tri("SwordNameKor", "SwordNameEng", "SwordNameJap", sword))
        r.update(tri("AxeNameKor", "AxeNameEng", "AxeNameJap", axe))
        r.update(tri("MaceNameKor", "MaceNameEng", "MaceNameJap", mace))
        rows.append(r)
    write("WeaponDataList", ["MinAttack", "MaxAttack", "MinCritical", "MaxCritical", "MinPrice",
                             "MaxPrice", "SwordNameKor", "AxeNameKor", "MaceNameKor", "SwordNameEng",
                             "SwordNameJap", "AxeNameEng", "AxeNameJap", "MaceNameEng",
                             "MaceNameJap"], rows)


SHIELDS = [
    ("나무 방패", "Wooden Shield", "木の盾"), ("가죽 방패", "Leather Shield", "革の盾"), ("둥근 방패", "Buckler", "バックラー"),
    ("청동 방패", "Bronze Shield", "青銅の盾"), ("철 방패", "Iron Shield", "鉄の盾"), ("징 박힌 방패", "Studded Shield", "鋲の盾"),
    ("강철 방패", "Steel Shield", "鋼の盾"), ("기사의 방패", "Knight's Shield", "騎士の盾"), ("탑 방패", "Tower Shield", "タワーシールド"),
    ("은빛 방패", "Silver Shield", "銀の盾"), ("룬 방패", "Rune Shield", "ルーンの盾"), ("용비늘 방패", "Dragon Shield", "竜鱗の盾"),
    ("영웅의 방패", "Hero's Shield", "英雄の盾"), ("수련용 방패", "Training Shield", "練習用の盾"),
]


def shield_data():
    rows = []
    for g, name in enumerate(SHIELDS):
        if g == 13:  # the starting shield: matches the first-run 0.55 and 0.02
            r = {"MinDefence": 0.55, "MaxDefence": 0.55, "MinSkillPoint": 0.02, "MaxSkillPoint": 0.02,
                 "MinPrice": 10, "MaxPrice": 20}
        else:
            r = {"MinDefence": round(0.55 + 0.025 * g, 3), "MaxDefence": round(0.62 + 0.028 * g, 3),
                 "MinSkillPoint": round(0.02 + 0.004 * g, 3), "MaxSkillPoint": round(0.03 + 0.005 * g, 3),
                 "MinPrice": 50 + 60 * g + 8 * g * g, "MaxPrice": 100 + 110 * g + 15 * g * g}
        r.update(tri("ShieldNameKor", "ShieldNameEng", "ShieldNameJap", name))
        rows.append(r)
    write("ShieldDataList", ["MinDefence", "MaxDefence", "MinSkillPoint", "MaxSkillPoint",
                             "MinPrice", "MaxPrice", "ShieldNameKor", "ShieldNameEng",
                             "ShieldNameJap"], rows)


OUTFITS = [  # name, specialty 1, specialty 2 (the armour bonuses), stats
    (("여행자의 옷", "Traveller's Clothes", "旅人の服"), ("특별한 효과 없음", "No special effect", "特別な効果なし"), ("", "", ""), (0.0, 0.05, 0.05)),
    (("바람의 옷", "Wind Garb", "風の衣"), ("달리기 속도 상승", "Runs faster", "走る速さアップ"), ("강아지 공격력 상승", "Stronger dog bites", "犬の攻撃力アップ"), (0.1, 0.08, 0.06)),
    (("황금 망토", "Golden Cloak", "黄金のマント"), ("골렘 공격력 30% 상승", "Golem hits +30%", "ゴーレムの攻撃+30%"), ("주운 골드 50% 증가", "Gold pick-ups +50%", "拾うゴールド+50%"), (0.12, 0.1, 0.07)),
    (("짐꾼의 조끼", "Porter's Vest", "荷運びのベスト"), ("운반 한도 30% 증가", "Carry limit +30%", "運搬上限+30%"), ("공격 물약 피해 30% 상승", "Attack potion +30%", "攻撃ポーション+30%"), (0.15, 0.12, 0.08)),
    (("치유사의 로브", "Healer's Robe", "癒し手のローブ"), ("회복 물약 효과 10% 상승", "Recovery potion +10%", "回復ポーション+10%"), ("동행 NPC 공격 강화", "Stronger ally shots", "同行NPCの攻撃強化"), (0.15, 0.15, 0.1)),
    (("조련사의 갑옷", "Tamer's Armour", "調教師の鎧"), ("골렘 최대 체력 30% 증가", "Golem max HP +30%", "ゴーレムの最大体力+30%"), ("매직몬 탄환 강화", "Stronger magicmon shots", "マジモンの弾強化"), (0.18, 0.18, 0.1)),
    (("도적의 가죽옷", "Rogue's Leathers", "盗賊の革服"), ("강아지가 더 자주 훔침", "Dog steals more often", "犬がよく盗む"), ("치명타 확률 상승", "More critical hits", "クリティカル率アップ"), (0.22, 0.18, 0.12)),
    (("현자의 로브", "Sage's Robe", "賢者のローブ"), ("매직몬 MP 소모 1 감소", "Magicmon MP cost -1", "マジモンのMP消費-1"), ("운반 한도 30% 증가", "Carry limit +30%", "運搬上限+30%"), (0.25, 0.2, 0.15)),
    (("질풍의 갑옷", "Gale Armour", "疾風の鎧"), ("달리기 속도 상승", "Runs faster", "走る速さアップ"), ("공격 물약 피해 30% 상승", "Attack potion +30%", "攻撃ポーション+30%"), (0.28, 0.22, 0.15)),
    (("별빛 갑옷", "Starlight Armour", "星明かりの鎧"), ("치명타 확률 상승", "More critical hits", "クリティカル率アップ"), ("매직몬 MP 소모 1 감소", "Magicmon MP cost -1", "マジモンのMP消費-1"), (0.32, 0.25, 0.18)),
    (("영웅의 갑옷", "Hero's Armour", "英雄の鎧"), ("골렘 공격력 30% 상승", "Golem hits +30%", "ゴーレムの攻撃+30%"), ("골렘 최대 체력 30% 증가", "Golem max HP +30%", "ゴーレムの最大体力+30%"), (0.36, 0.28, 0.2)),
]


def smithy_data():
    rows = []
    for i, (name, sp1, sp2, (att, dfn, skl)) in enumerate(OUTFITS):
        r = {"Attack": att, "Defence": dfn, "SkillPoint": skl,
             "Avalue": round(att / 0.4, 2), "Dvalue": round(dfn / 0.3, 2), "Svalue": round(skl / 0.2, 2),
             "Cost": 0 if i == 0 else 600 * i + 100 * i * i, "Leather": 0 if i == 0 else 3 + 2 * i,
             "Gem01": (2 * i) % 10, "Gem02": (2 * i + 1) % 10, "Plant01": (3 * i) % 19,
             "Plant02": (3 * i + 7) % 19, "GAmount": 0 if i == 0 else 1 + i // 2,
             "PAmount": 0 if i == 0 else 2 + i // 2}
        r.update(tri("ArmorNameKor", "ArmorNameEng", "ArmorNameJap", name))
        r.update(tri("Specialty01Kor", "Specialty01Eng", "Specialty01Jap", sp1))
        r.update(tri("Specialty02Kor", "Specialty02Eng", "Specialty02Jap", sp2))
        rows.append(r)
    write("SmithyNameList", ["ArmorNameKor", "Attack", "Defence", "SkillPoint", "Avalue", "Dvalue",
                             "Svalue", "Specialty01Kor", "Specialty02Kor", "Cost", "Leather",
                             "Gem01", "Gem02", "Plant01", "Plant02", "GAmount", "PAmount",
                             "ArmorNameEng", "ArmorNameJap", "Specialty01Eng", "Specialty01Jap",
                             "Specialty02Eng", "Specialty02Jap"], rows)


TRAINING = [("견습생", "Apprentice", "見習い"), ("초급", "Novice", "初級"), ("중급", "Adept", "中級"),
            ("상급", "Expert", "上級"), ("달인", "Master", "達人"), ("전설", "Legend", "伝説")]


def training_data():
    rows = []
    for lv, name in enumerate(TRAINING):
        r = {"SkillClass": lv, "PlusAttack": round(0.1 * lv, 2),
             "Cost": 0 if lv == 5 else 400 + 600 * lv, "Exp": 0 if lv == 5 else 300 + 450 * lv}
        r.update(tri("ClassNameKor", "ClassNameEng", "ClassNameJap", name))
        rows.append(r)
    write("TrainingNameList", ["SkillClass", "ClassNameKor", "PlusAttack", "Cost", "Exp",
                               "ClassNameEng", "ClassNameJap"], rows)


# ---------------------------------------------------------------- names
def name_tables():
    write("GemNameList", ["Name", "NameEng", "NameJap"],
          [tri("Name", "NameEng", "NameJap", g) for g in names.GEMS])
    seed_k, seed_e, seed_j = names.SEED_WORD
    write("PlantNameList", ["SeedNameKor", "PlantNameKor", "SeedNameEng", "SeedNameJap",
                            "PlantNameEng", "PlantNameJap"],
          [{"SeedNameKor": f"{p[K]} {seed_k}", "SeedNameEng": f"{p[E]} {seed_e}",
            "SeedNameJap": f"{p[J]}{seed_j}", "PlantNameKor": p[K], "PlantNameEng": p[E],
            "PlantNameJap": p[J]} for p in names.PLANTS])
    write("ItemNameList", ["ItemNameKor", "MinMoney", "MaxMoney", "Weight", "ItemNameEng", "ItemNameJap"],
          [dict(tri("ItemNameKor", "ItemNameEng", "ItemNameJap", n), MinMoney=lo, MaxMoney=hi, Weight=w)
           for n, lo, hi, w in names.ITEMS])
    write("FishNameList", ["FishNameKor", "Scarcity", "MaxLength", "MaxMoney", "PlusMoney",
                           "FishNameEng", "FishNameJap"],
          [dict(tri("FishNameKor", "FishNameEng", "FishNameJap", n), Scarcity=s, MaxLength=ln,
                MaxMoney=m, PlusMoney=p) for n, s, ln, m, p in names.FISH])
    write("NpcNameList", ["NpcNameKor", "NpcNameEng", "NpcNameJap"],
          [tri("NpcNameKor", "NpcNameEng", "NpcNameJap", n) for n in names.NPCS])
    write("EnemyNameList", ["EnemyNameKor", "EnemyNameEng", "EnemyNameJap"],
          [tri("EnemyNameKor", "EnemyNameEng", "EnemyNameJap", n) for n in names.ENEMIES])
    write("HaxagonNameList", ["AreaNameKor", "Product", "AreaNameEng", "AreaNameJap"],
          [dict(tri("AreaNameKor", "AreaNameEng", "AreaNameJap", n), Product=p) for n, p in names.AREAS])
    write("HaxagonClassDataList", ["classNameKor", "classLevel", "taxMin", "taxMax", "classNameEng",
                                   "classNameJap"],
          [dict(tri("classNameKor", "classNameEng", "classNameJap", n), classLevel=10 - i,
                taxMin=100 + 60 * (10 - i), taxMax=200 + 120 * (10 - i))
           for i, n in enumerate(names.RANK_CLASSES)])


# ---------------------------------------------------------------- lines
def dense(table):
    last = max(table)
    gaps = [i for i in range(last + 1) if i not in table]
    if gaps:
        raise SystemExit(f"rows without a line: {gaps}")
    return [table[i] for i in range(last + 1)]


def line_tables():
    write("DescriptionList", ["desKor", "desEng", "desJap"],
          [tri("desKor", "desEng", "desJap", d) for d in descriptions.rows()])
    write("NpcDialogList", ["NPCDialog_Kor", "NPCDialog_Eng", "NPCDialog_Jap"],
          [tri("NPCDialog_Kor", "NPCDialog_Eng", "NPCDialog_Jap", d) for d in dense(dialogs.NPC)])
    write("ShopDialogList", ["ShopDialogKor", "ShopDialogEng", "ShopDialogJap"],
          [tri("ShopDialogKor", "ShopDialogEng", "ShopDialogJap", d) for d in dense(dialogs.SHOP)])
    write("EventLossList", ["LossCost", "MineLossKor", "CarriageLossKor", "PortLossKor", "MineLossEng",
                            "CarriageLossEng", "PortLossEng", "MineLossJap", "CarriageLossJap",
                            "PortLossJap"],
          [{"LossCost": c, "MineLossKor": m[K], "CarriageLossKor": ca[K], "PortLossKor": p[K],
            "MineLossEng": m[E], "CarriageLossEng": ca[E], "PortLossEng": p[E],
            "MineLossJap": m[J], "CarriageLossJap": ca[J], "PortLossJap": p[J]}
           for c, m, ca, p in dialogs.LOSSES])
    rows = []
    for a, d, g, m in dialogs.BUSINESS:
        r = {}
        for suffix, lang in (("Kor", K), ("Eng", E), ("Jap", J)):
            r.update({f"Anger_{suffix}": a[lang], f"Discretion_{suffix}": d[lang],
                      f"Grovel_{suffix}": g[lang], f"Merchant_{suffix}": m[lang]})
        rows.append(r)
    write("BusinessDialogList", ["Anger_Kor", "Discretion_Kor", "Grovel_Kor", "Merchant_Kor",
                                 "Anger_Eng", "Discretion_Eng", "Grovel_Eng", "Merchant_Eng",
                                 "Anger_Jap", "Discretion_Jap", "Grovel_Jap", "Merchant_Jap"], rows)
    write("EnemyDialogList", ["Dialog_Kor", "Dialog_Eng", "Dialog_Jap"],
          [tri("Dialog_Kor", "Dialog_Eng", "Dialog_Jap", d) for d in dialogs.ENEMY_DIALOG])
    rows = []
    for tid, count, reward, exp, seed, gem, stype, gtype, name, dialog in dialogs.NPC_QUESTS:
        rows.append({"TargetID": tid, "MaxCount": count, "Reward": reward, "Exp": exp, "Seed": seed,
                     "Gem": gem, "SeedType": stype, "GemType": gtype, "TargetNameKor": name[K],
                     "DialogKor": dialog[K], "TargetNameEng": name[E], "TargetNameJap": name[J],
                     "DialogEng": dialog[E], "DialogJap": dialog[J]})
    write("NpcQuestList", ["TargetID", "MaxCount", "Reward", "Exp", "Seed", "Gem", "SeedType",
                           "GemType", "TargetNameKor", "DialogKor", "TargetNameEng",
                           "TargetNameJap", "DialogEng", "DialogJap"], rows)


def quest_data():
    cols = ["Cost", "Exp", "Leather", "Powder", "Wood", "Tool", "Bait", "Seed", "SeedType",
            "StageNumber", "SpawnPoint", "TargetID", "TargetAmount", "ChapterKor", "TItleKor",
            "AreaKor", "TargetKor", "DescriptionKor", "ChapterEng", "TItleEng", "AreaEng",
            "TargetEng", "DescriptionEng", "DescriptionJap", "ChapterJap", "TItleJap", "AreaJap",
            "TargetJap"]
    rows = []
    for q in quests.rows():
        r = {k: v for k, v in q.items() if not isinstance(v, tuple)}
        for field in ("Chapter", "TItle", "Area", "Target", "Description"):
            r[f"{field}Kor"], r[f"{field}Eng"], r[f"{field}Jap"] = q[field]
        rows.append(r)
    write("QuestDataList", cols, rows)


# ---------------------------------------------------------------- row names
def row_count(table):
    with open(OUT / f"{table}.csv", newline="", encoding="utf-8") as f:
        return sum(1 for _ in csv.reader(f)) - 1


def header():
    lines = ["#pragma once",
             "// Names of the table rows the code addresses. Written by tools/content/make_tables.py",
             "// from tools/content/row_ids.py; edit those and run the script, not this file."]
    for table, namespace, ids in row_ids.TABLES:
        rows = row_count(table)
        lines += ["", f"// {table}", f"namespace vrpg::{namespace} {{"]
        for name, index in ids.items():
            if not name.startswith("k") or not name.isidentifier():
                raise SystemExit(f"{table}: {name!r} is not a k-prefixed name")
            if not 0 <= index < rows:
                raise SystemExit(f"{table}: {name} = {index} names no row (the table has {rows})")
            lines.append(f"inline constexpr int {name} = {index};")
        lines.append(f"}}  // namespace vrpg::{namespace}")
    (OUT / "row_ids.h").write_text("\n".join(lines) + "\n", encoding="utf-8")


def make_all():
    for make in (player_data, enemy_data, npc_data, lara_data, golem_data, magicmon_data,
                 castle_data, potion_data, cooking_data, building_data, weapon_data, shield_data,
                 smithy_data, training_data, name_tables, line_tables, quest_data, header):
        make()


def main():
    global OUT
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, help=f"folder to write to (default {TABLES})")
    parser.add_argument("--check", action="store_true",
                        help="write to a scratch folder and fail if the committed files differ")
    args = parser.parse_args()
    if not args.check:
        OUT = args.out or TABLES
        make_all()
        print(f"wrote {len(list(OUT.glob('*.csv')))} tables and row_ids.h to {OUT}")
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        OUT = pathlib.Path(scratch)
        make_all()
        made = sorted(p.name for p in OUT.iterdir())
        _, differ, missing = filecmp.cmpfiles(TABLES, OUT, made, shallow=False)
    for name in differ + missing:
        print(f"{TABLES / name}: differs from what tools/content/make_tables.py writes", file=sys.stderr)
    if differ or missing:
        print("run python3 tools/content/make_tables.py and commit the result, or fold the hand edit "
              "into tools/content/*.py", file=sys.stderr)
        return 1
    print(f"{len(made)} files match tools/content")
    return 0


if __name__ == "__main__":
    sys.exit(main())
