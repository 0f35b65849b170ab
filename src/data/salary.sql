-- The delivered database: four tables, columns in the order the program reads them by position.
PRAGMA journal_mode = DELETE;
BEGIN;

CREATE TABLE SP (
  TeaNo       INTEGER,
  Name        TEXT COLLATE NOCASE,
  BS          REAL,
  CoLe        REAL,
  FA          REAL,
  Incre       REAL,
  SpA         REAL,
  Total       REAL,
  WNOP        REAL,
  Stamp       REAL,
  Agra        REAL,
  EDCS        REAL,
  PrLoan      REAL,
  LoanCom     REAL,
  LoanSchI    REAL,
  LoanSchII   REAL,
  FestiAd     REAL,
  Welfare     REAL,
  OthLoanII   REAL,
  WelfareLoan REAL,
  Gurusetha   REAL,
  TenMLoan    REAL,
  TotalDedu   REAL,
  FAmount     REAL,
  Dedu        REAL,
  Dedu1       REAL,
  PriAll      REAL,
  OthAll      REAL,
  WnopArr     REAL,
  HouseRent   REAL,
  Dedu2       REAL,
  AccNum      TEXT COLLATE NOCASE,
  Bank        TEXT COLLATE NOCASE,
  OthLoanI    REAL,
  LoanSchIII  REAL,
  Guruacc     TEXT COLLATE NOCASE,
  Gurubank    TEXT COLLATE NOCASE,
  Title       TEXT COLLATE NOCASE,
  WFTot       REAL,
  PSNo        TEXT COLLATE NOCASE,
  loanAcc     TEXT COLLATE NOCASE,
  loanBank    TEXT COLLATE NOCASE,
  loanAcc1    TEXT COLLATE NOCASE,
  loanBank1   TEXT COLLATE NOCASE,
  LoanSchIV   REAL,
  BLTot       REAL
);

CREATE TABLE Bank (
  sno    INTEGER,
  CB     TEXT COLLATE NOCASE,
  RB     TEXT COLLATE NOCASE,
  BOC    TEXT COLLATE NOCASE,
  PB     TEXT COLLATE NOCASE,
  SB     TEXT COLLATE NOCASE,
  NSB    TEXT COLLATE NOCASE,
  RDB    TEXT COLLATE NOCASE,
  SAM    TEXT COLLATE NOCASE,
  GS     TEXT COLLATE NOCASE,
  HNB    TEXT COLLATE NOCASE,
  sn     TEXT COLLATE NOCASE,
  sa     TEXT COLLATE NOCASE,
  tn     TEXT COLLATE NOCASE,
  fn     TEXT COLLATE NOCASE,
  ea     TEXT COLLATE NOCASE,
  Pic    TEXT COLLATE NOCASE,
  DFCC   TEXT COLLATE NOCASE,
  NT     TEXT COLLATE NOCASE,
  zo     TEXT COLLATE NOCASE,
  Year1  TEXT COLLATE NOCASE,
  Month1 TEXT COLLATE NOCASE
);

-- Branch cities in the order of the branch panel: CB RB BOC PB SB NSB RDB SAM HNB DFCC NT GS.
INSERT INTO Bank VALUES (1, 'City 1', 'City 2', 'City 3', 'City 4', 'City 5', 'City 6', 'City 7',
  'City 8', 'City 12', 'City 9', 'School Name Here', 'School Address Here', '0000000000', '', '',
  'N/A', 'City 10', 'City 11', 'Zone Name Here', '2010', 'January');

CREATE TABLE Custom (
  Pass          TEXT COLLATE NOCASE,
  "Key"         INTEGER,
  Dayslimit     INTEGER,
  Fratepday     INTEGER,
  Maxhold       INTEGER,
  Refcopy       INTEGER,
  Salnew        REAL,
  Salper        REAL,
  Saltemp       REAL,
  Splashtime    INTEGER,
  Viewe         INTEGER,
  Welcome       BOOLEAN,
  Welcometime   INTEGER,
  Schoolname    TEXT COLLATE NOCASE,
  Schooladdress TEXT COLLATE NOCASE,
  Schooltel     TEXT COLLATE NOCASE,
  Schoolfax     TEXT COLLATE NOCASE,
  Schoolemail   TEXT COLLATE NOCASE
);

INSERT INTO Custom VALUES ('admin', 1, 15, 1, 2, 2, 2000, 4500, 3000, 2000, 3, 1, 1000,
  'School Name Here', 'School Address Here', 'Tel', 'Fax', 'Email');

CREATE TABLE Emptab (
  Empid   TEXT COLLATE NOCASE,
  Fname   TEXT COLLATE NOCASE,
  Lname   TEXT COLLATE NOCASE,
  Address TEXT COLLATE NOCASE,
  Email   TEXT COLLATE NOCASE,
  Phone   TEXT COLLATE NOCASE,
  Psword  TEXT COLLATE NOCASE,
  Sex     TEXT COLLATE NOCASE,
  Spe     TEXT COLLATE NOCASE
);

COMMIT;
