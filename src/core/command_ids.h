#pragma once

// Command and control ids: what a menu item, accelerator, pane button, timer
// or the canvas delivers to the window's command handler, and the ids of the
// controls the program addresses. Plain integers, shared by the menu tables,
// the command handler and the platform backends.
namespace astrivo::cmd {

// ---- Issued by the program itself ----
inline constexpr int CanvasAction = 101;   // a completed mouse action on the canvas
inline constexpr int PlotButton = 105;     // the Plot button of both command panes
inline constexpr int StatusField = 106;    // the status bar's message field
inline constexpr int TimeLapseTick = 108;  // expiry of the time-lapse timer

// ---- The canvas's wheel, keys and pointer readout ----
inline constexpr int CanvasNavigate = 102;  // a wheel turn or a map key on the canvas
inline constexpr int CanvasHover = 103;     // the pointer moved over the canvas or left it
inline constexpr int PointerField = 107;    // the status bar's pointer readout

// ---- Reserved ids of the window system ----
inline constexpr int Separator = 32090;     // a menu separator line
inline constexpr int Exit = 32108;          // "E&xit"
inline constexpr int CancelButton = 32150;  // a dialog's Cancel button
inline constexpr int OkButton = 32152;      // a dialog's OK (or Go) button

// ---- Top-level menus and submenus (never delivered) ----
inline constexpr int FileMenu = 32000;
inline constexpr int ViewMenu = 123;
inline constexpr int ObjectsMenu = 125;
inline constexpr int NavMenu = 121;
inline constexpr int TimeMenu = 124;
inline constexpr int LocMenu = 145;
inline constexpr int CatMenu = 122;
inline constexpr int OptionsMenu = 116;
inline constexpr int HelpMenu = 110;
inline constexpr int TargetStyleMenu = 135;
inline constexpr int ColourMenu = 127;
inline constexpr int StarStyleMenu = 140;
inline constexpr int MagLimitMenu = 134;
inline constexpr int GotoMenu = 194;
inline constexpr int LockMenu = 205;
inline constexpr int UtilMenu = 179;

// ---- File ----
inline constexpr int SaveSettings = 117;
inline constexpr int OpenSettings = 118;
inline constexpr int Print = 119;
inline constexpr int ExportImage = 245;  // "Export Image...": the view as PNG, SVG or PDF

// ---- View ----
inline constexpr int GeoView = 167;
inline constexpr int SkyView = 168;
inline constexpr int RaDecGrid = 170;
inline constexpr int AltAzGrid = 171;
inline constexpr int Legend = 176;
inline constexpr int ConLines = 173;
inline constexpr int ConNames = 174;
inline constexpr int StarNames = 175;
inline constexpr int PlanetLabels = 178;
inline constexpr int ShowTarget = 172;
inline constexpr int Target5Deg = 137;
inline constexpr int Target7Deg = 138;
inline constexpr int Target10Deg = 139;
inline constexpr int TargetRing = 136;
inline constexpr int ColourNormal = 128;
inline constexpr int ColourBlackOnWhite = 129;
inline constexpr int ColourWhiteOnBlack = 130;
inline constexpr int ColourRedOnBlack = 131;
inline constexpr int Ground = 244;  // "Ground": fill the sky below the horizon of GeoView

// ---- Objects ----
inline constexpr int StarDots = 142;
inline constexpr int StarTicks = 143;
inline constexpr int StarBlobs = 141;
inline constexpr int MagLimit3 = 155;  // MagLimit3 + k sets the limit to 3 + k, k = 0..10
inline constexpr int MagLimit13 = 165;
inline constexpr int Planets = 177;
inline constexpr int Find = 240;  // "Find...": centre on an object named or numbered

// ---- Nav ----
inline constexpr int Plot = 189;
inline constexpr int ZoomIn = 190;
inline constexpr int ZoomOut = 191;
inline constexpr int Zoom90 = 192;
inline constexpr int Zoom45 = 193;
inline constexpr int GotoSun = 195;
inline constexpr int GotoMercury = 196;
inline constexpr int GotoVenus = 197;
inline constexpr int GotoMoon = 198;
inline constexpr int GotoMars = 199;
inline constexpr int GotoSaturn = 200;
inline constexpr int GotoJupiter = 201;
inline constexpr int GotoUranus = 202;
inline constexpr int GotoNeptune = 203;
inline constexpr int GotoPluto = 204;

// ---- Time ----
inline constexpr int Now = 146;
inline constexpr int PlusHour = 147;
inline constexpr int MinusHour = 148;
inline constexpr int PlusDay = 149;
inline constexpr int MinusDay = 150;
inline constexpr int PlusMinute = 151;
inline constexpr int MinusMinute = 152;
inline constexpr int PlusTenMinutes = 153;
inline constexpr int MinusTenMinutes = 154;
inline constexpr int TimeLapse = 132;
inline constexpr int StopTimeLapse = 133;
inline constexpr int Unlock = 206;
inline constexpr int LockSun = 207;
inline constexpr int LockMoon = 208;

// ---- Loc ----
inline constexpr int SetLocation = 169;

// ---- Cat ----
inline constexpr int ShowRecord = 180;
inline constexpr int ShowRawRecord = 181;
inline constexpr int LoadBrightStar = 182;
inline constexpr int LoadHipparcos = 183;
inline constexpr int LoadTycho = 184;
inline constexpr int PlanetInfo = 185;
inline constexpr int BuildBrightStar = 186;
inline constexpr int BuildHipparcos = 187;
inline constexpr int BuildTycho = 188;

// ---- Options ----
inline constexpr int ShowInfoBox = 166;
inline constexpr int HideStatusBar = 115;
inline constexpr int EquinoxOfDate = 209;
inline constexpr int EquinoxJ2000 = 210;
inline constexpr int Geocentric = 211;
inline constexpr int Topocentric = 212;
inline constexpr int Extra = 213;
inline constexpr int ChartStyleMenu = 241;     // "Chart Style" (never delivered)
inline constexpr int ChartStyleClassic = 242;  // "Classic": hard-edged symbols, as always drawn
inline constexpr int ChartStyleModern = 243;   // "Modern": smooth drawing, star colours, ground
inline constexpr int PrecisePositions = 246;   // "Precise Positions": full theories, dates' places

// ---- Help ----
inline constexpr int GettingStarted = 111;
inline constexpr int Catalogs = 112;
inline constexpr int About = 120;

// ---- Controls of the command panes ----
inline constexpr int PaneLabel = 214;  // every pane label; never addressed
inline constexpr int RaEntry = 215;
inline constexpr int DecEntry = 217;
inline constexpr int RotationEntry = 219;
inline constexpr int AltitudeEntry = 220;
inline constexpr int AzimuthEntry = 221;
inline constexpr int GmtEntry = 222;
inline constexpr int DateEntry = 223;
inline constexpr int JulianEntry = 225;

}  // namespace astrivo::cmd
