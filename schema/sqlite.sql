-- Korvane's tables on SQLite. postgresql.sql has the same tables and columns.
--
-- Texts compare ignoring case, and the checks hold them to their widths, which SQLite itself ignores.
-- Dates are local time, written "YYYY-MM-DD hh:mm:ss" so that they compare as texts.
-- A ts column holds the row's change stamp, as 16 decimal digits. Rows refer to each other by plain
-- values, without foreign keys: the engine moves and removes dependent rows itself.
-- A statement ends with a semicolon at the end of a line.

-- One row: the administrator, and the last id and stamp that each counter gave out.
CREATE TABLE Defaults (
    ConfigurationID INTEGER NOT NULL PRIMARY KEY,
    AdministratorID VARCHAR(128) COLLATE NOCASE CHECK (length(AdministratorID) <= 128),
    NextIncidentID  INTEGER NOT NULL,
    NextContactID   INTEGER NOT NULL,
    NextStamp       CHAR(16) NOT NULL,
    ArchivePeriod   TIMESTAMP
);

-- Password holds the scrambled form, in hexadecimal digits.
CREATE TABLE Users (
    UserID   VARCHAR(128) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(UserID) <= 128),
    Password VARCHAR(255),
    ts       CHAR(16)
);

-- A right is granted by the value 1.
CREATE TABLE Group_Security (
    GroupID        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(GroupID) <= 32),
    AccountInsert  SMALLINT,
    AccountDelete  SMALLINT,
    AccountModify  SMALLINT,
    AccountFetch   SMALLINT,
    ContactInsert  SMALLINT,
    ContactDelete  SMALLINT,
    ContactModify  SMALLINT,
    ContactFetch   SMALLINT,
    IncidentInsert SMALLINT,
    IncidentDelete SMALLINT,
    IncidentModify SMALLINT,
    IncidentFetch  SMALLINT,
    ProjectInsert  SMALLINT,
    ProjectDelete  SMALLINT,
    ProjectModify  SMALLINT,
    ProjectFetch   SMALLINT,
    ts             CHAR(16)
);

-- The group whose rights a user has in a project and below it.
CREATE TABLE Project_Security (
    UserID      VARCHAR(128) COLLATE NOCASE NOT NULL CHECK (length(UserID) <= 128),
    ProjectName VARCHAR(255) COLLATE NOCASE CHECK (length(ProjectName) <= 255),
    GroupID     VARCHAR(32) COLLATE NOCASE NOT NULL CHECK (length(GroupID) <= 32),
    UNIQUE (UserID, ProjectName, GroupID)
);
CREATE INDEX Project_Security_ByProjectName ON Project_Security (ProjectName);
CREATE INDEX Project_Security_ByGroupID ON Project_Security (GroupID);

CREATE TABLE Account (
    Code        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Code) <= 32),
    Name        VARCHAR(128) COLLATE NOCASE CHECK (length(Name) <= 128),
    UserID      VARCHAR(128) COLLATE NOCASE CHECK (length(UserID) <= 128),
    Description TEXT COLLATE NOCASE,
    Rate        DOUBLE,
    ts          CHAR(16)
);
CREATE INDEX Account_ByUserID ON Account (UserID);

CREATE TABLE Account_Contacts (
    AccountCode VARCHAR(32) COLLATE NOCASE NOT NULL CHECK (length(AccountCode) <= 32),
    ContactID   INTEGER NOT NULL,
    PRIMARY KEY (AccountCode, ContactID)
);
CREATE INDEX Account_Contacts_ByContactID ON Account_Contacts (ContactID);

CREATE TABLE Contact (
    ContactID      INTEGER NOT NULL PRIMARY KEY,
    FirstName      VARCHAR(32) COLLATE NOCASE CHECK (length(FirstName) <= 32),
    LastName       VARCHAR(32) COLLATE NOCASE CHECK (length(LastName) <= 32),
    Address        VARCHAR(64) COLLATE NOCASE CHECK (length(Address) <= 64),
    City           VARCHAR(32) COLLATE NOCASE CHECK (length(City) <= 32),
    State          VARCHAR(5) COLLATE NOCASE CHECK (length(State) <= 5),
    Zip            VARCHAR(20) COLLATE NOCASE CHECK (length(Zip) <= 20),
    Region         VARCHAR(10) COLLATE NOCASE CHECK (length(Region) <= 10),
    Country        VARCHAR(32) COLLATE NOCASE CHECK (length(Country) <= 32),
    Company        VARCHAR(64) COLLATE NOCASE CHECK (length(Company) <= 64),
    Department     VARCHAR(64) COLLATE NOCASE CHECK (length(Department) <= 64),
    Title          VARCHAR(32) COLLATE NOCASE CHECK (length(Title) <= 32),
    PrimaryPhone   VARCHAR(30) COLLATE NOCASE CHECK (length(PrimaryPhone) <= 30),
    SecondaryPhone VARCHAR(30) COLLATE NOCASE CHECK (length(SecondaryPhone) <= 30),
    Pager          VARCHAR(30) COLLATE NOCASE CHECK (length(Pager) <= 30),
    FaxNumber      VARCHAR(30) COLLATE NOCASE CHECK (length(FaxNumber) <= 30),
    Email          VARCHAR(128) COLLATE NOCASE CHECK (length(Email) <= 128),
    Description    TEXT COLLATE NOCASE,
    ContactType    VARCHAR(32) COLLATE NOCASE CHECK (length(ContactType) <= 32),
    ts             CHAR(16)
);
CREATE INDEX Contact_ByContactType ON Contact (ContactType);

-- Name is the whole path; the hierarchy follows from it.
CREATE TABLE Project (
    Name        VARCHAR(255) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 255),
    Description TEXT COLLATE NOCASE,
    Lead        VARCHAR(128) COLLATE NOCASE CHECK (length(Lead) <= 128),
    AccountCode VARCHAR(32) COLLATE NOCASE CHECK (length(AccountCode) <= 32),
    ts          CHAR(16)
);
CREATE INDEX Project_ByLead ON Project (Lead);
CREATE INDEX Project_ByAccountCode ON Project (AccountCode);

-- A link belongs to the project that it starts at.
CREATE TABLE Project_Projects (
    ProjectName        VARCHAR(255) COLLATE NOCASE NOT NULL CHECK (length(ProjectName) <= 255),
    RelatedProjectName VARCHAR(255) COLLATE NOCASE NOT NULL CHECK (length(RelatedProjectName) <= 255),
    RelatedType        VARCHAR(32) COLLATE NOCASE CHECK (length(RelatedType) <= 32),
    UNIQUE (ProjectName, RelatedProjectName, RelatedType)
);
CREATE INDEX Project_Projects_ByRelatedProjectName ON Project_Projects (RelatedProjectName);

CREATE TABLE Project_Users (
    ProjectName VARCHAR(255) COLLATE NOCASE NOT NULL CHECK (length(ProjectName) <= 255),
    UserID      VARCHAR(128) COLLATE NOCASE NOT NULL CHECK (length(UserID) <= 128),
    "When"      VARCHAR(255) COLLATE NOCASE CHECK (length("When") <= 255),
    PRIMARY KEY (ProjectName, UserID)
);
CREATE INDEX Project_Users_ByUserID ON Project_Users (UserID);

CREATE TABLE Project_Versions (
    ProjectName VARCHAR(255) COLLATE NOCASE NOT NULL CHECK (length(ProjectName) <= 255),
    VersionName VARCHAR(255) COLLATE NOCASE NOT NULL CHECK (length(VersionName) <= 255),
    Description TEXT COLLATE NOCASE,
    PRIMARY KEY (ProjectName, VersionName)
);

-- An incident may have no project.
CREATE TABLE Incident (
    IncidentID    INTEGER NOT NULL PRIMARY KEY,
    ProjectName   VARCHAR(255) COLLATE NOCASE CHECK (length(ProjectName) <= 255),
    VersionName   VARCHAR(32) COLLATE NOCASE CHECK (length(VersionName) <= 32),
    Status        VARCHAR(32) COLLATE NOCASE CHECK (length(Status) <= 32),
    Category      VARCHAR(32) COLLATE NOCASE CHECK (length(Category) <= 32),
    Priority      VARCHAR(32) COLLATE NOCASE CHECK (length(Priority) <= 32),
    Severity      VARCHAR(32) COLLATE NOCASE CHECK (length(Severity) <= 32),
    IncidentName  VARCHAR(32) COLLATE NOCASE CHECK (length(IncidentName) <= 32),
    Subject       VARCHAR(128) COLLATE NOCASE CHECK (length(Subject) <= 128),
    Description   TEXT COLLATE NOCASE,
    Resolution    TEXT COLLATE NOCASE,
    WorkAround    TEXT COLLATE NOCASE,
    RequestID     VARCHAR(128) COLLATE NOCASE CHECK (length(RequestID) <= 128),
    AssignID      VARCHAR(128) COLLATE NOCASE CHECK (length(AssignID) <= 128),
    ChangeID      VARCHAR(128) COLLATE NOCASE CHECK (length(ChangeID) <= 128),
    StartDate     TIMESTAMP,
    AssignDate    TIMESTAMP,
    ChangeDate    TIMESTAMP,
    ProjectedTime INTEGER,
    ActualTime    INTEGER,
    ts            CHAR(16)
);
CREATE INDEX Incident_ByProjectName ON Incident (ProjectName);
CREATE INDEX Incident_ByStatus ON Incident (Status);
CREATE INDEX Incident_ByRequestID ON Incident (RequestID);
CREATE INDEX Incident_ByAssignID ON Incident (AssignID);
CREATE INDEX Incident_ByChangeID ON Incident (ChangeID);

-- Entry keeps the order of changes that were made within one second.
CREATE TABLE Incident_History (
    Entry         INTEGER PRIMARY KEY,
    IncidentID    INTEGER NOT NULL,
    ProjectName   VARCHAR(255) COLLATE NOCASE CHECK (length(ProjectName) <= 255),
    VersionName   VARCHAR(32) COLLATE NOCASE CHECK (length(VersionName) <= 32),
    Status        VARCHAR(32) COLLATE NOCASE CHECK (length(Status) <= 32),
    Priority      VARCHAR(32) COLLATE NOCASE CHECK (length(Priority) <= 32),
    Severity      VARCHAR(32) COLLATE NOCASE CHECK (length(Severity) <= 32),
    RequestID     VARCHAR(128) COLLATE NOCASE CHECK (length(RequestID) <= 128),
    AssignID      VARCHAR(128) COLLATE NOCASE CHECK (length(AssignID) <= 128),
    ChangeID      VARCHAR(128) COLLATE NOCASE CHECK (length(ChangeID) <= 128),
    ProjectedTime INTEGER,
    ActualTime    INTEGER,
    ChangeDate    TIMESTAMP
);
CREATE INDEX Incident_History_ByIncidentID ON Incident_History (IncidentID);
CREATE INDEX Incident_History_ByProjectName ON Incident_History (ProjectName);

-- A link belongs to the incident that it starts at.
CREATE TABLE Incident_Incidents (
    IncidentID        INTEGER NOT NULL,
    RelatedIncidentID INTEGER NOT NULL,
    RelatedType       VARCHAR(32) COLLATE NOCASE CHECK (length(RelatedType) <= 32),
    UNIQUE (IncidentID, RelatedIncidentID, RelatedType)
);
CREATE INDEX Incident_Incidents_ByRelatedIncidentID ON Incident_Incidents (RelatedIncidentID);

CREATE TABLE Incident_Contacts (
    IncidentID INTEGER NOT NULL,
    ContactID  INTEGER NOT NULL,
    PRIMARY KEY (IncidentID, ContactID)
);
CREATE INDEX Incident_Contacts_ByContactID ON Incident_Contacts (ContactID);

CREATE TABLE Incident_Users (
    IncidentID INTEGER NOT NULL,
    UserID     VARCHAR(128) COLLATE NOCASE NOT NULL CHECK (length(UserID) <= 128),
    "When"     VARCHAR(255) COLLATE NOCASE CHECK (length("When") <= 255),
    PRIMARY KEY (IncidentID, UserID)
);
CREATE INDEX Incident_Users_ByUserID ON Incident_Users (UserID);

-- DocumentID names a file of the attachment store, so its case counts.
CREATE TABLE Incident_Documents (
    Entry      INTEGER PRIMARY KEY,
    IncidentID INTEGER NOT NULL,
    DocumentID VARCHAR(128) CHECK (length(DocumentID) <= 128),
    Name       VARCHAR(255) COLLATE NOCASE CHECK (length(Name) <= 255)
);
CREATE INDEX Incident_Documents_ByIncidentID ON Incident_Documents (IncidentID);
CREATE INDEX Incident_Documents_ByDocumentID ON Incident_Documents (DocumentID);

CREATE TABLE Incident_Sources (
    Entry      INTEGER PRIMARY KEY,
    IncidentID INTEGER NOT NULL,
    Name       VARCHAR(255) COLLATE NOCASE CHECK (length(Name) <= 255),
    Version    INTEGER
);
CREATE INDEX Incident_Sources_ByIncidentID ON Incident_Sources (IncidentID);

CREATE TABLE Report (
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    FileName    VARCHAR(255) COLLATE NOCASE CHECK (length(FileName) <= 255),
    Type        INTEGER,
    Description TEXT COLLATE NOCASE
);

-- Changes that the notification server has not looked at yet.
CREATE TABLE Notify_Trigger (
    SourceID    VARCHAR(128) COLLATE NOCASE CHECK (length(SourceID) <= 128),
    Type        SMALLINT,
    Action      SMALLINT,
    Options     INTEGER,
    KeyValue    VARCHAR(255) COLLATE NOCASE CHECK (length(KeyValue) <= 255),
    Description VARCHAR(255) COLLATE NOCASE CHECK (length(Description) <= 255),
    NotifyDate  TIMESTAMP,
    ts          CHAR(16) NOT NULL PRIMARY KEY
);

CREATE TABLE Notify (
    SourceID      VARCHAR(128) COLLATE NOCASE CHECK (length(SourceID) <= 128),
    Type          SMALLINT,
    Action        SMALLINT,
    Options       INTEGER,
    KeyValue      VARCHAR(255) COLLATE NOCASE CHECK (length(KeyValue) <= 255),
    Description   VARCHAR(255) COLLATE NOCASE CHECK (length(Description) <= 255),
    NotifyDate    TIMESTAMP,
    ts            CHAR(16) NOT NULL PRIMARY KEY,
    DestinationID VARCHAR(128) COLLATE NOCASE CHECK (length(DestinationID) <= 128)
);
CREATE INDEX Notify_ByDestinationID ON Notify (DestinationID);

-- The lookup lists, which all have the same columns.
CREATE TABLE Contact_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Related_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Category_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Priority_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Severity_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Status_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE OS_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Network_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Machine_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Model_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE CPU_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE CPUSpeed_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE CPUCoprocessor_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE BIOS_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE VideoCard_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE VideoRes_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE SCSI_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE CDROM_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Drives_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE FileSystem_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Manufacture_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Mouse_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE MouseBrand_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE Printer_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE PrintConnection_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);

CREATE TABLE PrintCartridge_Type (
    Weight      DOUBLE,
    Name        VARCHAR(32) COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (length(Name) <= 32),
    Description TEXT COLLATE NOCASE
);
