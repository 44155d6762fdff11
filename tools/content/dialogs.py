"""Characters' lines, as (Korean, English, Japanese)."""

# ---- NpcDialogList (villager lines). Blocks of talk lines a villager's dialogIndex points at
# are listed in content/README.md.
NPC = {}


def npc(start, rows):
    for i, row in enumerate(rows):
        NPC[start + i] = row


_villager_blocks = [
    [("오늘 날씨 참 좋네요!", "Lovely weather today!", "今日はいい天気ですね！"),
     ("라라네 가게에 새 물건이 들어왔대요.", "I hear Lara's shop has new goods.", "ララの店に新しい品物が入ったそうですよ。"),
     ("마을이 조금씩 살아나고 있어요.", "The village is slowly coming back to life.", "村が少しずつ元気になってきました。"),
     ("모험 이야기 좀 들려주세요!", "Tell me about your adventures!", "冒険の話を聞かせてください！"),
     ("밭의 작물이 잘 자라고 있나요?", "Are your crops growing well?", "畑の作物は元気に育っていますか？")],
    [("요즘 숲에 늑대가 많아졌대요.", "They say wolves crowd the forest lately.", "最近、森にオオカミが増えたそうです。"),
     ("우리 집 지붕이 또 샜어요...", "My roof is leaking again...", "うちの屋根がまた雨漏りして…"),
     ("성이 튼튼해야 마음이 놓여요.", "I sleep better with a strong castle.", "城が丈夫だと安心できます。"),
     ("골렘이 밭일을 도와주면 좋겠어요.", "I wish a golem would help in the fields.", "ゴーレムが畑仕事を手伝ってくれたらなあ。"),
     ("오늘은 뭘 사 볼까?", "What shall I buy today?", "今日は何を買おうかな？")],
    [("항구에 배가 들어오는 날이 제일 좋아요.", "I love the days a ship comes in.", "港に船が入る日がいちばん好き。"),
     ("낚시터에서 큰 물고기를 봤어요!", "I saw a huge fish at the pier!", "釣り場で大きな魚を見たよ！"),
     ("동물 경주 보러 갈래요?", "Want to go and watch the race?", "アニマルレースを見に行きませんか？"),
     ("지갑이 가벼워서 걱정이에요.", "My purse is worryingly light.", "財布が軽くて心配です。"),
     ("용사님 덕분에 마을이 밝아졌어요.", "The village is brighter thanks to you.", "勇者様のおかげで村が明るくなりました。")],
]
npc(0, _villager_blocks[0] + _villager_blocks[1] + _villager_blocks[2])
npc(15, [  # Caley after the opening phase
    ("게시판에 새 퀘스트가 붙었어요!", "There's a new quest on the board!", "掲示板に新しいクエストが貼られたよ！"),
    ("마을을 더 크게 키워 봐요.", "Let's make the village even bigger.", "村をもっと大きくしていきましょう。"),
    ("무너진 건물을 다시 지어 볼까요?", "Shall we rebuild another ruin?", "崩れた建物をまた建て直しましょうか？"),
    ("모험을 떠나기 전에 요리를 잊지 마세요.", "Don't forget a good meal before you set out.", "冒険の前に料理を忘れずに。"),
    ("오늘도 힘내세요!", "Do your best today too!", "今日も頑張ってね！"),
])
_more_blocks = [
    ("시장 구경은 언제나 즐거워요.", "Browsing the market is always fun.", "市場を見て回るのはいつも楽しい。"),
    ("예전엔 이 마을도 참 번화했답니다.", "This village used to be so lively.", "昔はこの村もにぎやかだったんですよ。"),
    ("밤에는 몬스터 소리가 들려요.", "You can hear monsters at night.", "夜になるとモンスターの声がします。"),
    ("성벽 너머가 궁금해요.", "I wonder what lies past the walls.", "城壁の向こうが気になります。"),
    ("좋은 물건 있으면 꼭 알려 줘요.", "Tell me if you find anything good.", "いい物があったら教えてね。"),
    ("오늘은 빵을 굽는 날이에요.", "Today is baking day.", "今日はパンを焼く日です。"),
    ("새 집이 생기면 친구가 이사 온대요.", "A friend moves in once a new house is up.", "新しい家ができたら友だちが越してくるって。"),
    ("마차가 돌아오면 소식을 들을 수 있겠죠.", "The carriage will bring news when it's back.", "馬車が戻れば便りが聞けるでしょう。"),
    ("골드를 모아서 멋진 옷을 살 거예요.", "I'm saving up for some fine clothes.", "ゴールドを貯めて素敵な服を買うの。"),
    ("요즘 물건값이 올랐어요.", "Prices have gone up lately.", "最近、物の値段が上がりましたね。"),
    ("아이들이 용사님 흉내를 내요.", "The children play at being you.", "子どもたちが勇者様のまねをしています。"),
    ("광산에서 반짝이는 돌이 나온대요.", "They say shiny stones come out of the mine.", "鉱山からキラキラした石が出るそうです。"),
    ("비가 오면 작물이 좋아하겠네요.", "The crops will love some rain.", "雨が降れば作物が喜びますね。"),
    ("성이 있어서 든든해요.", "The castle makes me feel safe.", "城があるので心強いです。"),
    ("조금 쉬었다 가세요.", "Take a little rest.", "少し休んでいってください。"),
    ("어제 이상한 그림자를 봤어요.", "I saw a strange shadow yesterday.", "昨日、変な影を見ました。"),
    ("매직몬은 정말 귀여워요!", "Magicmons are so cute!", "マジモンって本当にかわいい！"),
    ("대장간 망치 소리가 좋아요.", "I like the ring of the smithy's hammer.", "鍛冶屋の槌の音が好きです。"),
    ("내일은 무엇을 할까요?", "What shall we do tomorrow?", "明日は何をしましょうか？"),
    ("용사님, 배고프지 않아요?", "Aren't you hungry, hero?", "勇者様、お腹すいてない？"),
    ("경주에서 토끼가 이겼어요!", "The rabbit won the race!", "レースでウサギが勝ったよ！"),
    ("저도 언젠가 모험을 떠날 거예요.", "Someday I'll go adventuring too.", "私もいつか冒険に出るんだ。"),
    ("물고기 기록을 깨 보고 싶어요.", "I'd love to break a fishing record.", "釣りの記録を破ってみたいな。"),
    ("오늘 저녁은 뭘 먹지?", "What's for supper tonight?", "今夜は何を食べようかな？"),
    ("성 수리비가 꽤 들었대요.", "I hear the castle repairs cost a lot.", "城の修理費がかなりかかったそうです。"),
    ("마을 입구에 꽃을 심었어요.", "I planted flowers by the gate.", "村の入口に花を植えました。"),
    ("강아지가 참 똑똑하네요.", "Your dog is very clever.", "ワンちゃん、本当に賢いですね。"),
    ("항구에서 생선 냄새가 나요.", "The port smells of fish.", "港から魚のにおいがします。"),
    ("요즘 잠을 잘 못 자요.", "I haven't been sleeping well.", "最近よく眠れなくて。"),
    ("용사님 이야기는 마을의 자랑이에요.", "Your tales are the pride of the village.", "勇者様の話は村の自慢です。"),
    ("가게에 손님이 늘었어요.", "The shop has more customers now.", "お店のお客さんが増えました。"),
    ("보석 하나만 있으면 좋겠다.", "If only I had one gem.", "宝石が一つあればなあ。"),
    ("산 너머에 큰 도시가 있대요.", "There's a big city past the mountains.", "山の向こうに大きな町があるそうです。"),
    ("바람이 시원하네요.", "What a cool breeze.", "風が涼しいですね。"),
    ("다음 축제가 기다려져요.", "I can't wait for the next festival.", "次のお祭りが待ち遠しいです。"),
    ("모험에서 무사히 돌아오세요.", "Come back safe from your adventure.", "冒険から無事に帰ってきてね。"),
    ("이 마을 이름, 정말 마음에 들어요.", "I really like this village's name.", "この村の名前、とても気に入っています。"),
    ("성 위에서 보는 노을이 예뻐요.", "The sunset from the castle is lovely.", "城から見る夕焼けがきれいです。"),
    ("좋은 하루 보내세요!", "Have a good day!", "よい一日を！"),
    ("무슨 일 있으면 불러 주세요.", "Call me if you need anything.", "何かあったら呼んでくださいね。"),
]
npc(20, _more_blocks)
npc(60, [  # Lara
    ("어서 오세요, 라라의 가게예요!", "Welcome to Lara's shop!", "いらっしゃいませ、ララのお店です！"),
    ("가져온 물건은 제가 팔아 드릴게요.", "I'll sell whatever you bring back.", "持ってきた品物は私が売ってあげますね。"),
    ("상점 레벨을 올리면 더 비싸게 팔 수 있어요.", "Raise my level and I'll get better prices.", "お店のレベルを上げると高く売れますよ。"),
    ("오늘도 손님이 많았으면 좋겠네요.", "I hope we get lots of customers today.", "今日もお客さんがたくさん来るといいな。"),
    ("급여 날이 기다려져요, 헤헤.", "I'm looking forward to payday, hehe.", "お給料の日が楽しみです、えへへ。"),
])
npc(65, [  # Albert
    ("성을 지키는 것이 내 일이오.", "Guarding the castle is my duty.", "城を守るのが私の務めだ。"),
    ("성을 강화하면 습격도 두렵지 않소.", "A stronger castle fears no raid.", "城を強化すれば襲撃も怖くない。"),
    ("몬스터들이 성벽을 노리고 있소.", "The monsters are eyeing our walls.", "モンスターが城壁を狙っている。"),
    ("수리는 미루지 마시오.", "Don't put off the repairs.", "修理は後回しにするな。"),
    ("자네 덕분에 마을이 평화롭군.", "The village is at peace thanks to you.", "君のおかげで村は平和だ。"),
])
_owner_blocks = [
    [("수련은 배신하지 않아요!", "Training never lets you down!", "修練は裏切らない！"),
     ("새 기술을 익혀 보겠어요?", "Care to learn a new skill?", "新しい技を覚えてみる？"),
     ("기술 레벨은 5까지 올릴 수 있어요.", "Skills go up to level 5.", "技のレベルは5まで上げられます。")],
    [("씨앗을 심고 물을 주세요.", "Plant seeds and water them.", "種を植えて水をやってね。"),
     ("시든 밭엔 거름이 최고예요.", "Manure is best for a dying plot.", "枯れかけた畑には肥料がいちばん。"),
     ("농장 용품은 99개까지 보관돼요.", "You can keep up to 99 of each supply.", "農場用品は99個まで持てますよ。")],
    [("맛있는 요리는 모험의 힘이에요.", "Good food powers an adventure.", "おいしい料理は冒険の力です。"),
     ("요리 레벨이 오르면 더 오래 버텨요.", "More cooking, longer adventures.", "料理レベルが上がれば長く戦えます。"),
     ("재료는 밭에서 가져오세요.", "Bring ingredients from the farm.", "材料は畑から持ってきてね。")],
    [("물약은 카드 게임으로 만들어요.", "Potions are brewed with the card game.", "ポーションはカードゲームで作ります。"),
     ("슬롯을 강화하면 물약이 좋아져요.", "Upgraded slots make better potions.", "スロットを強化するとポーションがよくなります。"),
     ("작물 두 가지가 필요해요.", "I need two kinds of crops.", "作物が2種類必要です。")],
    [("매직몬은 좋은 친구가 될 거예요.", "A magicmon makes a fine friend.", "マジモンはいい友だちになりますよ。"),
     ("먹이를 주면 쑥쑥 자라요.", "Feed them and they grow fast.", "エサをあげるとぐんぐん育ちます。"),
     ("보석으로 먹이를 만들어요.", "Food is made from gems.", "エサは宝石から作ります。")],
    [("골렘은 든든한 방패예요.", "A golem is a sturdy shield.", "ゴーレムは頼もしい盾です。"),
     ("보석이 있어야 골렘이 강해져요.", "Golems need gems to grow.", "宝石がないとゴーレムは強くなりません。"),
     ("다섯 종류의 골렘이 있어요.", "There are five kinds of golems.", "ゴーレムは5種類います。")],
    [("좋은 옷은 좋은 재료에서 나와요.", "Fine outfits need fine materials.", "いい服はいい材料から。"),
     ("옷마다 특별한 힘이 있어요.", "Every outfit has special powers.", "服にはそれぞれ特別な力があります。"),
     ("가죽과 보석을 모아 오세요.", "Gather leather and gems.", "革と宝石を集めてきてね。")],
    [("바다는 넓고 기회는 많소!", "The sea is wide and full of chances!", "海は広く、チャンスは多い！"),
     ("작물을 실으면 출항하겠소.", "Load the crops and we'll sail.", "作物を積めば出航しよう。"),
     ("항해할수록 배가 좋아지지.", "Every voyage improves the ship.", "航海するほど船はよくなる。")],
    [("마차는 언제든 떠날 준비가 됐어요.", "The carriage is ready to roll.", "馬車はいつでも出発できます。"),
     ("이웃 마을에서 좋은 물건을 가져올게요.", "I'll bring good things from the next town.", "隣町からいい物を持ってきますよ。"),
     ("가끔 산적이 나타나요...", "Bandits show up now and then...", "ときどき山賊が出るんです…")],
    [("오늘의 경주에 걸어 보세요!", "Try your luck in today's race!", "今日のレースに賭けてみて！"),
     ("응원하는 동물이 이기면 상품이!", "Back the winner and win prizes!", "応援した動物が勝てば賞品が！"),
     ("티켓 한 장이면 참가할 수 있어요.", "One ticket gets you in.", "チケット1枚で参加できます。")],
]
for i, block in enumerate(_owner_blocks):
    npc(70 + 3 * i, block)
npc(100, [("안녕하세요!", "Hello there!", "こんにちは！")])
npc(101, [  # peddler adverts
    ("좋은 물건 있어요, 구경하세요!", "Fine goods here, take a look!", "いい品物ありますよ、見ていって！"),
    ("오늘만 특별한 가격이에요!", "Special price, today only!", "今日だけの特別価格です！"),
    ("필요한 물건 있으면 말씀하세요!", "Tell me what you need!", "必要な物があれば言ってください！"),
    # alarms: 104 mine, 105 port, 106 carriage, 107 castle
    ("큰일이에요! 광산에 몬스터가 나타났어요!", "Trouble! Monsters are in the mine!", "大変です！鉱山にモンスターが出ました！"),
    ("큰일이에요! 해적이 배를 노리고 있어요!", "Trouble! Pirates are after our ship!", "大変です！海賊が船を狙っています！"),
    ("큰일이에요! 산적이 마차를 막았어요!", "Trouble! Bandits have stopped the carriage!", "大変です！山賊が馬車を止めました！"),
    ("몬스터 무리가 성으로 몰려오고 있소!", "A monster horde is marching on the castle!", "モンスターの群れが城へ押し寄せている！"),
    # opening phase
    ("마을이 엉망이군. 케일리와 먼저 이야기해 보게.", "The village is a mess. Talk to Caley first.", "村はひどい有様だ。まずケイリーと話しなさい。"),
    ("어서 오세요. 케일리를 찾아가 보세요.", "Welcome. Go and see Caley.", "ようこそ。ケイリーを訪ねてみて。"),
    ("마을을 다시 일으켜 주세요!", "Please help us rebuild the village!", "村の再建を手伝ってください！"),
    ("저기 표지판이 보이죠? 거기에 첫 건물을 지어 봐요!",
     "See that sign board? Build your first building there!",
     "あそこの看板が見える？そこに最初の建物を建ててみよう！"),
])
npc(112, [  # Doug the miner
    ("광산 깊은 곳엔 보석이 가득하지.", "The deep mine is full of gems.", "鉱山の奥は宝石だらけさ。"),
    ("도구와 화약만 있으면 돼.", "All I need are tools and powder.", "道具と火薬さえあればいい。"),
    ("레벨이 오르면 더 많이 캐 오지.", "At higher levels I dig up more.", "レベルが上がればもっと掘ってくるぞ。"),
])
npc(115, [
    ("마을 광장이 북적이네요.", "The square is bustling.", "広場がにぎわっていますね。"),
    ("성문 앞은 언제나 시원해요.", "It's always cool by the gate.", "城門の前はいつも涼しいです。"),
    ("오늘 시장에서 사과가 싸요.", "Apples are cheap at the market today.", "今日は市場でりんごが安いですよ。"),
    ("용사님, 행운을 빌어요!", "Good luck, hero!", "勇者様、幸運を！"),
    ("모두가 용사님을 기다렸어요.", "Everyone was waiting for you.", "みんな勇者様を待っていました。"),
])

# ---- ShopDialogList (shop talk at Lara's counter)
SHOP = {}


def shop(start, rows):
    for i, row in enumerate(rows):
        SHOP[start + i] = row


shop(0, [  # 0-9 the customer arrives
    ("안녕하세요, 라라!", "Hello, Lara!", "こんにちは、ララ！"),
    ("오늘은 뭐가 있어요?", "What do you have today?", "今日は何がありますか？"),
    ("구경 좀 할게요.", "Just looking around.", "ちょっと見せてね。"),
    ("좋은 물건 들어왔어요?", "Anything good come in?", "いい物入りました？"),
    ("심부름 왔어요.", "I'm here on an errand.", "おつかいに来ました。"),
    ("선물을 사러 왔어요.", "I'm shopping for a present.", "プレゼントを買いに来ました。"),
    ("지나가다 들렀어요.", "Just dropping by.", "通りがかりに寄りました。"),
    ("요즘 장사 잘 돼요?", "How's business these days?", "最近、商売はどう？"),
    ("오늘은 꼭 살 거예요!", "I'm buying something today for sure!", "今日は絶対買うぞ！"),
    ("새 물건 구경하러 왔어요.", "I came to see the new stock.", "新しい品物を見に来ました。"),
    ("어서 오세요!", "Welcome!", "いらっしゃい！"),
    # 11-13 Lara's closing reply
    ("감사합니다! 또 오세요!", "Thank you! Come again!", "ありがとうございます！またどうぞ！"),
    ("좋은 하루 보내세요!", "Have a lovely day!", "よい一日を！"),
    ("다음에도 들러 주세요!", "Do drop by again!", "また寄ってくださいね！"),
])
shop(14, [  # 14-29 the customer buys
    ("좋아요, 살게요!", "Great, I'll take it!", "いいね、買います！"),
    ("마침 필요했던 거예요.", "Just what I needed.", "ちょうど欲しかったんです。"),
    ("이 정도 가격이면 괜찮네요.", "That price is fair.", "その値段なら悪くないですね。"),
    ("전부 주세요!", "I'll take them all!", "全部ください！"),
    ("엄마가 좋아하겠다.", "Mum will love this.", "お母さんが喜ぶぞ。"),
    ("역시 라라네 가게야.", "Lara's shop never fails.", "さすがララのお店だね。"),
    ("포장해 주세요.", "Wrap it up, please.", "包んでください。"),
    ("이걸로 할게요.", "I'll go with this.", "これにします。"),
    ("좋은 거래네요!", "A good deal!", "いい買い物だ！"),
    ("오늘 운이 좋네!", "My lucky day!", "今日はついてる！"),
    ("또 사러 올게요.", "I'll be back for more.", "また買いに来ます。"),
    ("이런 건 처음 봐요!", "I've never seen one of these!", "こんなの初めて見た！"),
    ("친구한테 자랑해야지.", "I must show my friends.", "友だちに自慢しなきゃ。"),
    ("골드가 아깝지 않아요.", "Worth every coin.", "ゴールドを払う価値がありますね。"),
    ("딱 제가 찾던 물건이에요.", "Exactly what I was looking for.", "まさに探していた物です。"),
    ("기분 좋게 살게요!", "Happy to buy it!", "気持ちよく買います！"),
])
shop(30, [  # 30-34 the customer cannot buy
    ("음... 너무 비싸요.", "Hmm... too pricey.", "うーん…高すぎます。"),
    ("지갑이 텅 비었네요.", "My purse is empty.", "財布が空っぽです。"),
    ("다음에 살게요.", "Maybe next time.", "また今度にします。"),
    ("제 형편엔 무리예요.", "I can't afford that.", "私には手が出ません。"),
    ("돈을 좀 더 모아 올게요.", "I'll save up and come back.", "もう少しお金を貯めてきます。"),
    # 35-37 Lara has nothing to sell
    ("죄송해요, 오늘은 팔 물건이 없어요.", "Sorry, nothing to sell today.", "ごめんなさい、今日は売る物がないの。"),
    ("물건이 다 떨어졌어요...", "We're all sold out...", "品切れなんです…"),
    ("용사님이 돌아오면 물건이 생길 거예요.", "Goods will come when the hero returns.", "勇者様が戻れば品物が入りますよ。"),
    # 38-40 the customer, nothing on sale
    ("아쉽네요. 다음에 올게요.", "Too bad. I'll come again.", "残念。また来ます。"),
    ("빈손으로 가네요.", "Leaving empty-handed, then.", "手ぶらで帰るかな。"),
    ("물건 들어오면 알려 줘요.", "Let me know when stock comes in.", "品物が入ったら教えてね。"),
])
shop(41, [  # 41-55 Lara's offer; the goods name and price follow on the next line
    ("오늘의 추천 상품이에요!", "Today's pick!", "本日のおすすめです！"),
    ("이거 어떠세요?", "How about this?", "これはいかがですか？"),
    ("방금 들어온 물건이에요!", "Fresh in!", "入ったばかりの品物です！"),
    ("용사님이 가져온 귀한 물건이에요.", "A rare find from the hero.", "勇者様が持ち帰った珍しい品物です。"),
    ("인기 상품이에요!", "A best seller!", "人気の品物です！"),
    ("특별히 싸게 드릴게요.", "A special price for you.", "特別にお安くしますよ。"),
    ("놓치면 후회할 거예요!", "You'll regret missing this!", "見逃したら後悔しますよ！"),
    ("품질은 제가 보장해요.", "Quality guaranteed.", "品質は保証します。"),
    ("선물로도 좋아요.", "Makes a nice present too.", "プレゼントにもぴったり。"),
    ("딱 하나 남았어요!", "Only a few left!", "残りわずかです！"),
    ("이번 주 최고의 물건!", "The best thing this week!", "今週いちばんの品物！"),
    ("보기만 해도 기분이 좋아지죠?", "Doesn't it just cheer you up?", "見るだけで元気が出るでしょう？"),
    ("먼 곳에서 온 물건이에요.", "It came from far away.", "遠くから来た品物です。"),
    ("마을 사람 모두가 찾는 물건이에요.", "Everyone in the village wants one.", "村のみんなが欲しがる品物です。"),
    ("지금 사면 이득이에요!", "Buy now and save!", "今買うとお得ですよ！"),
])
shop(56, [
    ("오늘 장사 끝!", "Closing up for today!", "今日の営業は終わり！"),
    ("손님이 기다려지네.", "Waiting for the next customer.", "次のお客さんはまだかな。"),
    ("진열을 다시 해 볼까?", "Maybe I'll rearrange the shelves.", "陳列をやり直そうかな？"),
    ("오늘 매출이 좋았어요!", "Good sales today!", "今日は売上がよかった！"),
])

# ---- EventLossList: (LossCost, mine, carriage, port) losses
LOSSES = [
    (60, ("갱도가 무너져 수리비가 들었습니다.", "A tunnel collapsed and needed repairs.", "坑道が崩れて修理費がかかりました。"),
         ("마차 바퀴가 부서졌습니다.", "A carriage wheel broke.", "馬車の車輪が壊れました。"),
         ("돛이 찢어져 수리했습니다.", "A sail tore and had to be mended.", "帆が破れて修理しました。")),
    (80, ("광부가 다쳐 치료비가 들었습니다.", "A miner was hurt; the healer was paid.", "鉱夫がけがをして治療費がかかりました。"),
         ("말이 병이 나 약값이 들었습니다.", "A horse fell ill; medicine was bought.", "馬が病気になり薬代がかかりました。"),
         ("선원이 다쳐 치료비가 들었습니다.", "A sailor was hurt; the healer was paid.", "船員がけがをして治療費がかかりました。")),
    (100, ("곡괭이가 모두 부러졌습니다.", "Every pickaxe broke.", "つるはしが全部折れました。"),
          ("산적에게 통행료를 뜯겼습니다.", "Bandits demanded a toll.", "山賊に通行料を取られました。"),
          ("해적에게 짐을 빼앗겼습니다.", "Pirates seized some cargo.", "海賊に積み荷を奪われました。")),
    (120, ("물이 차올라 양수기를 빌렸습니다.", "The mine flooded; a pump was hired.", "坑道が浸水してポンプを借りました。"),
          ("다리가 끊겨 먼 길로 돌아갔습니다.", "A bridge was out; the long way cost more.", "橋が落ちて遠回りしました。"),
          ("폭풍을 만나 짐을 버렸습니다.", "A storm forced cargo overboard.", "嵐に遭って積み荷を捨てました。")),
    (150, ("광차가 선로를 벗어났습니다.", "The mine cart jumped its rails.", "トロッコが脱線しました。"),
          ("짐이 비에 젖어 못 쓰게 됐습니다.", "Rain spoiled the goods.", "雨で荷物がだめになりました。"),
          ("배가 암초에 걸렸습니다.", "The ship struck a reef.", "船が暗礁に乗り上げました。")),
    (180, ("박쥐 떼에 쫓겨 장비를 두고 왔습니다.", "Bats chased the miners off their gear.", "コウモリの群れに追われて道具を置いてきました。"),
          ("세관에서 세금을 더 냈습니다.", "Customs charged extra tax.", "関所で税金を多く払いました。"),
          ("항구 세금이 올랐습니다.", "The harbour tax went up.", "港の税金が上がりました。")),
    (220, ("가스가 새어 작업을 멈췄습니다.", "Gas leaked and work stopped.", "ガスが漏れて作業が止まりました。"),
          ("마차를 고치느라 며칠이 걸렸습니다.", "Repairing the carriage took days.", "馬車の修理に何日もかかりました。"),
          ("돛대가 부러졌습니다.", "The mast snapped.", "マストが折れました。")),
    (260, ("갱도 입구가 막혔습니다.", "The mine entrance was blocked.", "坑道の入口がふさがりました。"),
          ("짐을 도둑맞았습니다.", "The goods were stolen.", "荷物を盗まれました。"),
          ("배에 구멍이 났습니다.", "The hull sprang a leak.", "船に穴があきました。")),
    (300, ("낙석에 장비가 모두 망가졌습니다.", "Falling rocks wrecked the gear.", "落石で道具が全部壊れました。"),
          ("마차가 통째로 도랑에 빠졌습니다.", "The whole carriage went into a ditch.", "馬車ごと溝に落ちました。"),
          ("큰 폭풍으로 항해가 늦어졌습니다.", "A great storm delayed the voyage.", "大嵐で航海が遅れました。")),
    (340, ("몬스터가 창고를 털어 갔습니다.", "Monsters raided the storehouse.", "モンスターに倉庫を荒らされました。"),
          ("늑대 떼가 말을 놀라게 했습니다.", "Wolves scattered the horses.", "オオカミの群れが馬を驚かせました。"),
          ("바다 괴물이 나타났습니다!", "A sea monster appeared!", "海の怪物が現れました！")),
]

# ---- BusinessDialogList rows 0..10: (anger, discretion, grovel, merchant)
# merchant lines: 0-1 opening, 2-4 after a lost answer, 5-7 after a draw, 8-10 after a won one
BUSINESS = [
    (("그 값이면 도둑이지!", "That's daylight robbery!", "その値段じゃ泥棒だ！"),
     ("조금만 깎아 주시죠.", "Could you lower it a little?", "少しまけてもらえませんか。"),
     ("제발 부탁드립니다...", "I'm begging you...", "どうかお願いします…"),
     ("어서 오시오! 좋은 물건이 있소.", "Welcome! I have fine goods.", "いらっしゃい！いい品物があるよ。")),
    (("장난하는 거요?", "Are you joking?", "冗談でしょう？"),
     ("다른 가게도 둘러보려고요.", "I might look at other shops.", "ほかの店も見てみようかな。"),
     ("불쌍한 저를 봐서라도...", "Take pity on me...", "哀れな私に免じて…"),
     ("이 물건, 얼마에 사겠소?", "What will you pay for these?", "この品物、いくらで買うかね？")),
    (("이런 바가지는 처음이오!", "I've never been so cheated!", "こんなぼったくりは初めてだ！"),
     ("시세를 알고 있습니다.", "I know the going price.", "相場は知っていますよ。"),
     ("마을을 위해서 그러니...", "It's for the village...", "村のためなんです…"),
     ("흥, 그렇게 나오면 값을 올리겠소.", "Hmph, then the price goes up.", "ふん、そう来るなら値上げだ。")),
    (("당장 값을 내리시오!", "Lower the price right now!", "今すぐ値下げしなさい！"),
     ("단골이 되어 드릴게요.", "I'll become a regular.", "常連になりますから。"),
     ("아이들이 굶고 있어요...", "The children are hungry...", "子どもたちがお腹をすかせて…"),
     ("무례하군! 더 비싸게 받겠소.", "How rude! It'll cost you more.", "無礼な！もっと高くするぞ。")),
    (("흥정할 생각이 없나 보군!", "So you won't bargain!", "値切らせる気がないのか！"),
     ("현금으로 바로 드릴게요.", "I'll pay cash right away.", "現金ですぐ払いますよ。"),
     ("한 번만 봐주세요.", "Just this once, please.", "今回だけ見逃してください。"),
     ("그런 말엔 깎아 줄 수 없소.", "I won't cut a coin for that.", "そんな言い方じゃまけられないな。")),
    (("이러면 안 사겠소!", "Then I won't buy!", "それなら買わない！"),
     ("양쪽 모두 좋은 값으로 하죠.", "Let's find a price fair to both.", "お互いにいい値段にしましょう。"),
     ("부디 너그럽게...", "Please be generous...", "どうか寛大に…"),
     ("음... 조금은 깎아 주겠소.", "Hmm... I'll take a little off.", "うーん…少しはまけよう。")),
    (("더 싸게 해 주시오!", "Make it cheaper!", "もっと安くしてくれ！"),
     ("많이 사면 깎아 주나요?", "A discount if I buy a lot?", "たくさん買えばまけてくれる？"),
     ("당신은 좋은 분이시죠?", "You're a kind soul, aren't you?", "あなたはいい人でしょう？"),
     ("그 정도면 들어주지.", "Fair enough, I'll allow that.", "それくらいなら聞いてやろう。")),
    (("값이 너무 세군!", "Far too steep!", "高すぎる！"),
     ("다음에도 꼭 올게요.", "I'll surely come again.", "次もきっと来ますから。"),
     ("제 사정 좀 들어 보세요...", "Hear my story, please...", "私の事情を聞いてください…"),
     ("좋소, 조금 양보하겠소.", "Very well, I'll give a little.", "よし、少し譲ろう。")),
    (("속지 않을 거요!", "You won't fool me!", "だまされないぞ！"),
     ("정직한 값을 부탁해요.", "An honest price, please.", "正直な値段でお願いします。"),
     ("존경하는 상인님...", "Most honoured merchant...", "尊敬する商人様…"),
     ("하하, 당신의 말솜씨에 졌소!", "Ha, your words win me over!", "はは、あんたの口のうまさに負けたよ！")),
    (("이제 끝장을 봅시다!", "Let's settle this!", "さあ決着をつけよう！"),
     ("이 값이면 바로 사겠습니다.", "At that price I'll buy at once.", "その値段ならすぐ買います。"),
     ("평생 은혜를 잊지 않을게요.", "I'll be grateful forever.", "一生ご恩は忘れません。"),
     ("좋소, 크게 깎아 주지!", "All right, a big discount!", "よし、大まけにまけよう！")),
    (("마지막 기회요!", "Last chance!", "最後のチャンスだ！"),
     ("서로 웃으며 거래합시다.", "Let's both leave smiling.", "お互い笑顔で取引しましょう。"),
     ("무릎이라도 꿇을게요!", "I'll go down on my knees!", "ひざまずいてでも！"),
     ("졌소, 졌어! 이 값에 가져가시오.", "You win! Take them at this price.", "負けた負けた！この値段で持っていけ。")),
]

# ---- EnemyDialogList rows 0..14: the miner of the gem-box trip
# 0-2 opening, 3-5 gems, 6-8 gold, 9-11 a loss, 12-14 closing
ENEMY_DIALOG = [
    ("헤헤, 상자 놀이 한 판 어때?", "Heh, fancy a game of boxes?", "へへ、箱遊びを一勝負どうだい？"),
    ("보석을 원한다면 상자를 골라 봐!", "Want gems? Pick a box!", "宝石が欲しけりゃ箱を選びな！"),
    ("운이 좋으면 부자가 될 거야.", "With luck you'll be rich.", "運がよけりゃ大金持ちさ。"),
    ("이런! 보석을 찾아냈군.", "Blast! You found gems.", "なんと！宝石を見つけたか。"),
    ("운이 좋은 녀석이군.", "You lucky devil.", "運のいいやつめ。"),
    ("그 보석은 가져가라.", "Keep those gems.", "その宝石は持っていけ。"),
    ("골드가 들어 있었네.", "There was gold inside.", "ゴールドが入っていたか。"),
    ("쳇, 골드를 주마.", "Tch, take the gold.", "ちぇっ、ゴールドをやろう。"),
    ("나쁘지 않은 선택이야.", "Not a bad pick.", "悪くない選択だ。"),
    ("하하! 꽝이다! 골드를 내놔!", "Ha! A dud! Hand over some gold!", "はは！はずれだ！ゴールドをよこせ！"),
    ("아쉽게 됐군, 헤헤.", "Too bad for you, heh.", "残念だったな、へへ。"),
    ("욕심이 과했어!", "Too greedy!", "欲張りすぎたな！"),
    ("오늘은 여기까지다.", "That's enough for today.", "今日はここまでだ。"),
    ("다음에 또 보자고.", "See you next time.", "また会おうぜ。"),
    ("마을로 돌아가라!", "Off back to your village!", "村へ帰りな！"),
]

# ---- NpcQuestList: the stage allies' field requests. Rows 0-11 hunting (four allies, three
# request types each), 12-17 collection and 18-23 capture (three allies, two types each).
# (TargetID, MaxCount, Reward, Exp, Seed, Gem, SeedType, GemType, target name, request dialog)
def _hunt(tid, count, reward, exp, seed, gem, stype, gtype, name, dialog):
    return (tid, count, reward, exp, seed, gem, stype, gtype, name, dialog)


NPC_QUESTS = [
    _hunt("NpcWolf", 5, 300, 150, 2, 1, 2, 0, ("늑대", "Wolves", "オオカミ"),
          ("늑대가 양을 노려요. 다섯 마리만 쫓아 주세요!", "Wolves are after my sheep. Drive off five!", "オオカミが羊を狙うの。5匹追い払って！")),
    _hunt("NpcGoblin", 7, 400, 200, 2, 1, 3, 2, ("고블린", "Goblins", "ゴブリン"),
          ("고블린이 길을 막고 있어요. 일곱 마리를 물리쳐 주세요.", "Goblins block the road. Beat seven of them.", "ゴブリンが道をふさいでいます。7匹倒してください。")),
    _hunt("NpcBoar", 3, 500, 260, 3, 2, 5, 3, ("성난 멧돼지", "Angry Boars", "怒ったイノシシ"),
          ("사나운 멧돼지 세 마리가 밭을 망쳐요!", "Three wild boars are wrecking my field!", "荒れたイノシシ3匹が畑を荒らすんです！")),
    _hunt("NpcBat", 8, 600, 300, 2, 2, 6, 4, ("큰 박쥐", "Giant Bats", "大コウモリ"),
          ("동굴 박쥐 때문에 잠을 못 자요.", "Cave bats keep me awake.", "洞窟のコウモリのせいで眠れないの。")),
    _hunt("NpcSkeleton", 8, 700, 360, 3, 2, 7, 5, ("해골 병사", "Skeletons", "スケルトン"),
          ("묘지의 해골들을 잠재워 주세요.", "Lay the graveyard skeletons to rest.", "墓地のスケルトンを眠らせてください。")),
    _hunt("NpcMummy", 3, 900, 450, 3, 3, 8, 6, ("고대 미라", "Ancient Mummies", "古代のミイラ"),
          ("무덤에서 나온 미라 셋을 막아 주세요!", "Stop the three mummies out of the tomb!", "墓から出たミイラ3体を止めて！")),
    _hunt("NpcScorpion", 10, 800, 400, 3, 2, 9, 7, ("전갈", "Scorpions", "サソリ"),
          ("오아시스에 전갈이 득실거려요.", "The oasis is crawling with scorpions.", "オアシスにサソリがうじゃうじゃいます。")),
    _hunt("NpcLizard", 8, 1000, 500, 3, 3, 10, 8, ("리자드맨", "Lizardmen", "リザードマン"),
          ("늪의 리자드맨이 마을을 노려요.", "Marsh lizardmen threaten our village.", "沼のリザードマンが村を狙っています。")),
    _hunt("NpcYeti", 3, 1300, 650, 4, 3, 11, 9, ("설인", "Yetis", "イエティ"),
          ("설인 세 마리가 산길을 막았어요.", "Three yetis block the mountain pass.", "イエティ3体が山道をふさいでいます。")),
    _hunt("NpcImp", 10, 1200, 600, 4, 3, 12, 0, ("불꽃 임프", "Fire Imps", "ファイアインプ"),
          ("임프들이 불을 지르고 다녀요!", "Imps are setting fires everywhere!", "インプがあちこちに火をつけて回るの！")),
    _hunt("NpcOrc", 10, 1500, 750, 4, 4, 13, 1, ("오크", "Orcs", "オーク"),
          ("오크 정찰대를 물리쳐 주세요.", "Beat back the orc scouts.", "オークの偵察隊を撃退してください。")),
    _hunt("NpcTroll", 3, 1800, 900, 5, 4, 14, 5, ("트롤", "Trolls", "トロール"),
          ("다리 밑 트롤 셋이 통행료를 받아요!", "Three trolls under the bridge want tolls!", "橋の下のトロール3体が通行料を取るんです！")),
    _hunt("NpcHerb", 6, 350, 180, 2, 1, 1, 2, ("약초", "Herbs", "薬草"),
          ("아픈 동생을 위해 약초를 모아 주세요.", "Gather herbs for my sick brother.", "病気の弟のために薬草を集めて。")),
    _hunt("NpcFlower", 8, 450, 220, 2, 1, 4, 6, ("달빛 꽃", "Moonflowers", "月光の花"),
          ("달빛 꽃 여덟 송이가 필요해요.", "I need eight moonflowers.", "月光の花が8本必要なの。")),
    _hunt("NpcRelic", 5, 800, 420, 3, 2, 8, 7, ("유물 조각", "Relic Pieces", "遺物のかけら"),
          ("흩어진 유물 조각을 찾아 주세요.", "Find the scattered relic pieces.", "散らばった遺物のかけらを探して。")),
    _hunt("NpcCactus", 8, 900, 460, 3, 2, 9, 3, ("선인장 열매", "Cactus Fruit", "サボテンの実"),
          ("사막을 건너려면 선인장 열매가 필요해요.", "I need cactus fruit to cross the desert.", "砂漠を渡るにはサボテンの実が要ります。")),
    _hunt("NpcIce", 6, 1200, 600, 4, 3, 11, 9, ("얼음 꽃", "Frost Blooms", "氷の花"),
          ("얼음 꽃으로 약을 만들 거예요.", "I'll brew medicine from frost blooms.", "氷の花で薬を作るんです。")),
    _hunt("NpcEmber", 6, 1400, 700, 4, 3, 12, 0, ("불씨 돌", "Ember Stones", "火種の石"),
          ("화산의 불씨 돌을 주워 주세요.", "Pick up ember stones from the volcano.", "火山の火種の石を拾ってきて。")),
    _hunt("NpcChicken", 5, 300, 160, 2, 1, 0, 6, ("도망친 닭", "Runaway Hens", "逃げたニワトリ"),
          ("닭들이 우리를 빠져나갔어요!", "My hens got out of the coop!", "ニワトリが小屋から逃げちゃった！")),
    _hunt("NpcPiglet", 4, 400, 200, 2, 1, 2, 2, ("아기 돼지", "Piglets", "子ブタ"),
          ("아기 돼지 네 마리를 잡아 주세요.", "Catch my four piglets, please.", "子ブタを4匹つかまえて。")),
    _hunt("NpcLamb", 5, 700, 360, 3, 2, 5, 4, ("새끼 양", "Lambs", "子ヒツジ"),
          ("새끼 양들이 언덕으로 달아났어요.", "The lambs ran off into the hills.", "子ヒツジが丘へ逃げてしまいました。")),
    _hunt("NpcLizardPet", 4, 900, 450, 3, 2, 9, 8, ("애완 도마뱀", "Pet Lizards", "ペットのトカゲ"),
          ("우리 집 도마뱀들을 찾아 주세요.", "Please find my pet lizards.", "うちのトカゲを探してください。")),
    _hunt("NpcPenguin", 5, 1300, 650, 4, 3, 11, 1, ("아기 펭귄", "Baby Penguins", "子ペンギン"),
          ("아기 펭귄들이 얼음 위로 흩어졌어요.", "The baby penguins scattered over the ice.", "子ペンギンたちが氷の上に散らばっちゃった。")),
    _hunt("NpcSalamander", 4, 1600, 800, 5, 4, 13, 0, ("불도마뱀", "Salamanders", "サラマンダー"),
          ("불도마뱀을 잡아 오면 상을 줄게요.", "Bring me the salamanders for a prize.", "サラマンダーを捕まえたらご褒美をあげる。")),
]
