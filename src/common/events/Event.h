// The ids of the event bus. A comment names the data that an event carries; without one it carries none.
// Names that begin with st are messages of proto/: `data.as<Proto::stEmoticon>()`, and for one that ends in a list or
// a text `data.as<Proto::ListView<Proto::stChat>>()`. "message" marks an event that no server message leads to.
#pragma once

enum class Event {
    // Application
    EnteredBackground = 0,
    EnteredForeground = 1,
    HeartbeatAnswered = 2,  ///< number: the round trip in seconds
    SpriteSheetLoaded = 3,
    TableSceneEntered = 8,
    RoleDataAwaited = 62,
    RoleDataArrived = 63,
    DownloadedPictureApplied = 67,  ///< the sprite, as an engine::Node
    PlayModeChanged = 122,          ///< nothing when a room was asked for, else number: the new mode
    AppConfigDownloaded = 126,      ///< text
    AppVersionReported = 138,
    ChannelConfigRead = 173,

    // The table
    PlayerStoodUp = 6,  ///< number: the seat
    PlayerSatDown = 7,  ///< number: the seat
    TutorialStepChanged = 9,
    TableInfoReceived = 12,
    SeatRaised = 14,         ///< number: the seat
    SeatRaisedNothing = 15,  ///< number: the seat
    SeatCalled = 16,         ///< number: the seat
    SeatChecked = 17,        ///< number: the seat
    SeatFolded = 18,         ///< number: the seat
    SeatWentAllIn = 19,      ///< number: the seat
    ActionTaken = 20,
    RedrawTable = 21,
    SeatChipsSynced = 22,  ///< number: the seat
    HandStarted = 23,
    BetsPlaced = 24,
    OwnTurnTimedOut = 25,
    HoleCardsDealt = 26,
    ActiveSeatChanged = 27,
    BetsSwept = 28,
    FlopDealt = 29,
    TurnDealt = 30,
    RiverDealt = 31,
    HandEnded = 32,
    TableNotice = 41,  ///< text
    HandStartComplete = 43,
    TutorialRedrewDesk = 44,
    EmoticonReceived = 47,        ///< stEmoticon
    OnlineRewardInfo = 48,        ///< stBoxTime
    ChatLineReceived = 49,        ///< ListView<stChat>
    DealerTipped = 50,            ///< stDealerTip
    TableInvitation = 59,         ///< stInvitation
    InteractivePropUsed = 93,     ///< stDesktopEffect
    VoiceMessageReceived = 96,    ///< stVoice
    VoiceMessageDownloaded = 97,  ///< HttpAnswer
    VoiceMessagePlaying = 98,     ///< the voice bubble
    BlindsRaised = 120,           ///< stBlindsRaised
    LeftRoom = 121,               ///< stUserLeave
    AutoPlayBegan = 123,          ///< stAutoPlay
    AutoPlayCancelled = 124,
    RaisePanelClosed = 141,
    BattleHistoryEntry = 164,  ///< stBattleHistory
    AddOnInfo = 176,           ///< stAddOnInfo
    TasteCardInfo = 179,
    HandReviewAdded = 180,
    SeatChipsInfo = 181,        ///< stSeatChip
    HandShown = 182,            ///< stShowCard
    MasterScoreChanged = 183,   ///< number: the previous score
    RoomPresenceChanged = 204,  ///< stWatcherCount
    LastMasterLevel = 209,      ///< stLastMasterLevel

    // Account and role
    BrokeReliefAvailable = 4,
    TutorialFinished = 10,
    TutorialLeft = 11,
    RoleDataRefreshed = 33,
    GoldRefreshed = 34,
    ChipsRefreshed = 35,  ///< stRefreshChips or nothing
    LevelUp = 36,
    NoticeArrived = 37,
    AnnouncementLine = 38,              ///< text
    BroadcastLine = 40,                 ///< text
    RoleQueryFailed = 54,               ///< number: the result code
    OtherRoleDataArrived = 55,          ///< stRoleMainData
    TableRoleDataArrived = 56,          ///< record
    HttpLoginSucceeded = 64,            ///< HttpLoginRecord
    HttpLoginFailed = 65,               ///< number: the status, or text
    HttpLoginRefused = 66,              ///< text
    CharmChanged = 94,                  ///< stCharm
    CharmRanking = 95,                  ///< message
    ChampionStatistics = 118,           ///< stChampionships
    MasterScoreInfo = 119,              ///< stMasterExp
    MasterLevelsDownloaded = 188,       ///< text
    TableMasterLevelsDownloaded = 189,  ///< text
    PasswordChangeAnswered = 190,       ///< text
    VipHeadFrames = 212,                ///< stVipHead or stOtherVipHead
    PhoneRegistered = 213,              ///< text
    PasswordChanged = 214,              ///< text
    WinRanking = 215,                   ///< text
    WinRankingPlayer = 216,             ///< text
    VerificationCodeSent = 217,         ///< text
    HeadPictureChanged = 218,           ///< text
    RankInfo = 219,                     ///< number: the rank type plus one; then again with text
    HeadPictureAnswered = 220,          ///< HeadData
    BindingDone = 221,                  ///< text
    BindingLoginRefused = 222,          ///< text
    SessionChecked = 223,               ///< text: the channel's user id
    BindingCodeAccepted = 228,          ///< text
    BindingCodeRefused = 229,           ///< text
    PhoneBound = 230,
    BindingFailed = 231,  ///< text

    // Platform results
    PlatformLoginNeeded = 57,
    PlatformLoggedOut = 58,
    PlatformLoginSucceeded = 60,
    PlatformLoginFailed = 61,  ///< failure record
    UserDataArrived = 68,      ///< nothing, or the channel's record
    UserDataFailed = 69,       ///< failure record
    FriendListArrived = 70,
    FriendListFailed = 71,  ///< failure record
    NearbyListArrived = 72,
    NearbyListFailed = 73,      ///< failure record
    FriendRankingArrived = 74,  ///< number: the ranking kind
    FriendRankingFailed = 75,   ///< failure record
    WorldRankingArrived = 76,   ///< number: the ranking kind
    WorldRankingFailed = 77,    ///< failure record
    AreaRankingArrived = 78,    ///< number: the ranking kind
    AreaRankingFailed = 79,     ///< failure record
    FriendRequestSent = 80,
    FriendRequestFailed = 81,  ///< failure record
    ShareSucceeded = 82,       ///< number: the kind of share
    ShareFailed = 83,          ///< number: the kind of share
    PhotoSaved = 86,
    PhotoSaveFailed = 87,
    PaymentSucceeded = 88,
    PaymentFailed = 89,
    PaymentFinished = 90,
    FeedbackSent = 91,
    FeedbackFailed = 92,
    ProductListFailed = 160,
    PurchaseFailed = 161,

    // Lobby
    RoomListLoaded = 45,     ///< number: the client room type
    RoomDetailsLoaded = 46,  ///< number: the room id
    RoomDataChanged = 51,
    OnlineCountChanged = 52,             ///< number: the players of the room type that the main hall shows
    HallModeSwitched = 163,              ///< number: the mode
    PasswordRoomConfigDownloaded = 184,  ///< text
    RoomPasswordArrived = 186,           ///< stRoomPassword
    PasswordRoomListArrived = 191,
    RoomWatcherCounts = 210,  ///< ListView<stWatcherCounts>

    // Mail, gifts and activities
    TasksChanged = 42,
    ReceivedGifts = 53,    ///< ListView<stGivenList>
    MailBodyArrived = 99,  ///< MailBody
    MailDeleted = 100,     ///< message
    MailBodyFailed = 101,
    MailListArrived = 102,              ///< ListView<stMailList>
    MailAdded = 106,                    ///< MailProperty
    ActivityConfigDownloaded = 108,     ///< text
    CardPartyStatus = 109,              ///< ListView<stCardPartyStatus>
    CardPartyClaimers = 110,            ///< ListView<stActivityWinners>
    CardPartyRewardReceived = 111,      ///< stActivityClaimed
    CardPartyItemChanged = 112,         ///< record
    JackpotInfo = 136,                  ///< stBonusInfo or nothing
    JackpotRewardList = 137,            ///< ListView<stBonusList>
    JackpotAwarded = 139,               ///< stBonusAward
    AchievementConfigDownloaded = 143,  ///< text
    AchievementInfo = 144,              ///< stAchievements
    AchievementProgress = 147,          ///< stAchievementClaimed
    JackpotChipsGained = 159,           ///< message
    LoginDaysInfo = 165,                ///< stGetLogonsInfoS
    PlayRoundsInfo = 166,               ///< stGetPlayRoundSInfoS
    BrokeReliefRefreshed = 168,         ///< stReliefGranted
    LoginActivityClaimed = 170,
    JackpotConfigDownloaded = 187,  ///< text

    // Tournaments
    SngEnrolled = 113,          ///< stSngEnrolled
    SngQueueCount = 114,        ///< ListView<stSngQueues>
    SngResult = 115,            ///< stSngResult
    SngConfigDownloaded = 116,  ///< text or nothing
    MttConfigDownloaded = 117,  ///< text or nothing
    MatchPlayerCounts = 125,    ///< ListView<stMttCounts>
    MttTableReady = 127,        ///< stNotiEnterMTTRoomS
    MttSignUpResult = 128,      ///< stSignUpMttResult
    MttSignUpCancelled = 129,   ///< stMttWithdrawn
    MttCancelled = 130,         ///< stMttCancelled
    MatchStandings = 131,       ///< ListView<stMatchStandings> or nothing
    MatchResult = 132,          ///< stMttResult
    MatchOver = 133,
    MatchUserList = 134,           ///< ListView<stMatchUserList>
    RebuyOffered = 135,            ///< stRebuyOffer
    MttStartWarning = 145,         ///< stNotiMTTSoonS
    MatchQueueWaiting = 146,       ///< stMttQueueWaiting
    MatchRewardsDownloaded = 153,  ///< text
    MatchRewardArrived = 162,      ///< message
    MttStarted = 167,              ///< number: the match id
    GuessHandList = 169,           ///< ListView<stGuessList>
    FinalTableReached = 174,       ///< stMttFinalTable

    // Shop, props and exchange
    OpenShop = 5,
    FirstPurchaseChanged = 140,
    ExchangeConfigDownloaded = 148,  ///< text
    ExchangeItemInfo = 149,          ///< stExchangeItems
    ExchangedTableChanged = 150,
    ExchangedCardBackChanged = 151,  ///< number: whether anyone at the table holds one
    PropConfigDownloaded = 154,      ///< text
    PropRemoved = 155,               ///< stPropRemoved
    PropUpdated = 156,               ///< ListView<stBagList>, ListView<stBagUpdate> or stOwnBalls
    ContactEntered = 157,            ///< PropContact
    ContactCancelled = 158,
    NobleInfoDownloaded = 175,  ///< text
    SafeBoxValueArrived = 192,
    SlotMachineConfigDownloaded = 193,  ///< text
    RichManCardInfo = 194,              ///< stRichCardInfo
    DragonBallPlayers = 211,            ///< stBallPlayers

    // Dealer rankings
    PlayerRankingToday = 205,      ///< ListView<stDealerRank>
    DealerRankingToday = 206,      ///< ListView<stDealerRank>
    PlayerRankingThisMonth = 207,  ///< ListView<stDealerRank>
    DealerRankingThisMonth = 208,  ///< ListView<stDealerRank>

    // The slot machine
    SlotLimitsArrived = 195,   ///< stSlotLimits
    SlotStaminaArrived = 196,  ///< stSlotStamina
    SlotPoolArrived = 197,     ///< stSlotPool
    SlotSpun = 198,            ///< stSlotSpin
    SlotDoubledUp = 199,       ///< stSlotDoubleUp
    SlotCollected = 200,       ///< stSlotCollected
    SlotRankingArrived = 201,  ///< ListView<stSlotRanking>
    SlotHistoryArrived = 202,  ///< ListView<stSlotHistory>
};
