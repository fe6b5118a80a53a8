-- Korvane's tables on PostgreSQL 13 and later. sqlite.sql has the same tables and columns.
--
-- Dates are local time.
-- A ts column holds the row's change stamp, as 16 decimal digits. Rows refer to each other by plain
-- values, without foreign keys: the engine moves and removes dependent rows itself.
-- A statement ends with a semicolon at the end of a line.

-- Texts compare ignoring case. A collation could do that too, but would rule out LIKE. The extension
-- comes with the server, and the owner of a database may install it without being a superuser.
CREATE EXTENSION IF NOT EXISTS citext;

CREATE DOMAIN Text5 AS CITEXT CHECK (char_length(VALUE) <= 5);
CREATE DOMAIN Text10 AS CITEXT CHECK (char_length(VALUE) <= 10);
CREATE DOMAIN Text20 AS CITEXT CHECK (char_length(VALUE) <= 20);
CREATE DOMAIN Text30 AS CITEXT CHECK (char_length(VALUE) <= 30);
CREATE DOMAIN Text32 AS CITEXT CHECK (char_length(VALUE) <= 32);
CREATE DOMAIN Text64 AS CITEXT CHECK (char_length(VALUE) <= 64);
CREATE DOMAIN Text128 AS CITEXT CHECK (char_length(VALUE) <= 128);
CREATE DOMAIN Text255 AS CITEXT CHECK (char_length(VALUE) <= 255);

-- One row: the administrator, and the last id and stamp that each counter gave out.
CREATE TABLE Defaults (
    ConfigurationID INTEGER NOT NULL PRIMARY KEY,
    AdministratorID Text128,
    NextIncidentID  INTEGER NOT NULL,
    NextContactID   INTEGER NOT NULL,
    NextStamp       VARCHAR(16) NOT NULL,
    ArchivePeriod   TIMESTAMP(0)
);

-- Password holds the scrambled form, in hexadecimal digits.
CREATE TABLE Users (
    UserID   Text128 NOT NULL PRIMARY KEY,
    Password VARCHAR(255),
    ts       VARCHAR(16)
);

-- A right is granted by the value 1.
CREATE TABLE Group_Security (
    GroupID        Text32 NOT NULL PRIMARY KEY,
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
    ts             VARCHAR(16)
);

-- The group whose rights a user has in a project and below it.
CREATE TABLE Project_Security (
    UserID      Text128 NOT NULL,
    ProjectName Text255,
    GroupID     Text32 NOT NULL,
    UNIQUE (UserID, ProjectName, GroupID)
);
CREATE INDEX Project_Security_ByProjectName ON Project_Security (ProjectName);
CREATE INDEX Project_Security_ByGroupID ON Project_Security (GroupID);

CREATE TABLE Account (
    Code        Text32 NOT NULL PRIMARY KEY,
    Name        Text128,
    UserID      Text128,
    Description CITEXT,
    Rate        DOUBLE PRECISION,
    ts          VARCHAR(16)
);
CREATE INDEX Account_ByUserID ON Account (UserID);

CREATE TABLE Account_Contacts (
    AccountCode Text32 NOT NULL,
    ContactID   INTEGER NOT NULL,
    PRIMARY KEY (AccountCode, ContactID)
);
CREATE INDEX Account_Contacts_ByContactID ON Account_Contacts (ContactID);

CREATE TABLE Contact (
    ContactID      INTEGER NOT NULL PRIMARY KEY,
    FirstName      Text32,
    LastName       Text32,
    Address        Text64,
    City           Text32,
    State          Text5,
    Zip            Text20,
    Region         Text10,
    Country        Text32,
    Company        Text64,
    Department     Text64,
    Title          Text32,
    PrimaryPhone   Text30,
    SecondaryPhone Text30,
    Pager          Text30,
    FaxNumber      Text30,
    Email          Text128,
    Description    CITEXT,
    ContactType    Text32,
    ts             VARCHAR(16)
);
CREATE INDEX Contact_ByContactType ON Contact (ContactType);

-- Name is the whole path; the hierarchy follows from it.
CREATE TABLE Project (
    Name        Text255 NOT NULL PRIMARY KEY,
    Description CITEXT,
    Lead        Text128,
    AccountCode Text32,
    ts          VARCHAR(16)
);
CREATE INDEX Project_ByLead ON Project (Lead);
CREATE INDEX Project_ByAccountCode ON Project (AccountCode);

-- A link belongs to the project that it starts at.
CREATE TABLE Project_Projects (
    ProjectName        Text255 NOT NULL,
    RelatedProjectName Text255 NOT NULL,
    RelatedType        Text32,
    UNIQUE (ProjectName, RelatedProjectName, RelatedType)
);
CREATE INDEX Project_Projects_ByRelatedProjectName ON Project_Projects (RelatedProjectName);

CREATE TABLE Project_Users (
    ProjectName Text255 NOT NULL,
    UserID      Text128 NOT NULL,
    "When"      Text255,
    PRIMARY KEY (ProjectName, UserID)
);
CREATE INDEX Project_Users_ByUserID ON Project_Users (UserID);

CREATE TABLE Project_Versions (
    ProjectName Text255 NOT NULL,
    VersionName Text255 NOT NULL,
    Description CITEXT,
    PRIMARY KEY (ProjectName, VersionName)
);

-- An incident may have no project.
CREATE TABLE Incident (
    IncidentID    INTEGER NOT NULL PRIMARY KEY,
    ProjectName   Text255,
    VersionName   Text32,
    Status        Text32,
    Category      Text32,
    Priority      Text32,
    Severity      Text32,
    IncidentName  Text32,
    Subject       Text128,
    Description   CITEXT,
    Resolution    CITEXT,
    WorkAround    CITEXT,
    RequestID     Text128,
    AssignID      Text128,
    ChangeID      Text128,
    StartDate     TIMESTAMP(0),
    AssignDate    TIMESTAMP(0),
    ChangeDate    TIMESTAMP(0),
    ProjectedTime INTEGER,
    ActualTime    INTEGER,
    ts            VARCHAR(16)
);
CREATE INDEX Incident_ByProjectName ON Incident (ProjectName);
CREATE INDEX Incident_ByStatus ON Incident (Status);
CREATE INDEX Incident_ByRequestID ON Incident (RequestID);
CREATE INDEX Incident_ByAssignID ON Incident (AssignID);
CREATE INDEX Incident_ByChangeID ON Incident (ChangeID);

-- Entry keeps the order of changes that were made within one second.
CREATE TABLE Incident_History (
    Entry         BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    IncidentID    INTEGER NOT NULL,
    ProjectName   Text255,
    VersionName   Text32,
    Status        Text32,
    Priority      Text32,
    Severity      Text32,
    RequestID     Text128,
    AssignID      Text128,
    ChangeID      Text128,
    ProjectedTime INTEGER,
    ActualTime    INTEGER,
    ChangeDate    TIMESTAMP(0)
);
CREATE INDEX Incident_History_ByIncidentID ON Incident_History (IncidentID);
CREATE INDEX Incident_History_ByProjectName ON Incident_History (ProjectName);

-- A link belongs to the incident that it starts at.
CREATE TABLE Incident_Incidents (
    IncidentID        INTEGER NOT NULL,
    RelatedIncidentID INTEGER NOT NULL,
    RelatedType       Text32,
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
    UserID     Text128 NOT NULL,
    "When"     Text255,
    PRIMARY KEY (IncidentID, UserID)
);
CREATE INDEX Incident_Users_ByUserID ON Incident_Users (UserID);

-- DocumentID names a file of the attachment store, so its case counts.
CREATE TABLE Incident_Documents (
    Entry      BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    IncidentID INTEGER NOT NULL,
    DocumentID VARCHAR(128),
    Name       Text255
);
CREATE INDEX Incident_Documents_ByIncidentID ON Incident_Documents (IncidentID);
CREATE INDEX Incident_Documents_ByDocumentID ON Incident_Documents (DocumentID);

CREATE TABLE Incident_Sources (
    Entry      BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    IncidentID INTEGER NOT NULL,
    Name       Text255,
    Version    INTEGER
);
CREATE INDEX Incident_Sources_ByIncidentID ON Incident_Sources (IncidentID);

CREATE TABLE Report (
    Name        Text32 NOT NULL PRIMARY KEY,
    FileName    Text255,
    Type        INTEGER,
    Description CITEXT
);

-- Changes that the notification server has not looked at yet.
CREATE TABLE Notify_Trigger (
    SourceID    Text128,
    Type        SMALLINT,
    Action      SMALLINT,
    Options     INTEGER,
    KeyValue    Text255,
    Description Text255,
    NotifyDate  TIMESTAMP(0),
    ts          VARCHAR(16) NOT NULL PRIMARY KEY
);

CREATE TABLE Notify (
    SourceID      Text128,
    Type          SMALLINT,
    Action        SMALLINT,
    Options       INTEGER,
    KeyValue      Text255,
    Description   Text255,
    NotifyDate    TIMESTAMP(0),
    ts            VARCHAR(16) NOT NULL PRIMARY KEY,
    DestinationID Text128
);
CREATE INDEX Notify_ByDestinationID ON Notify (DestinationID);

-- The lookup lists, which all have the same columns.
CREATE TABLE Contact_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Related_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Category_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Priority_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Severity_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Status_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE OS_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Network_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Machine_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Model_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE CPU_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE CPUSpeed_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE CPUCoprocessor_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE BIOS_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE VideoCard_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE VideoRes_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE SCSI_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE CDROM_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Drives_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE FileSystem_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Manufacture_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Mouse_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE MouseBrand_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE Printer_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE PrintConnection_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);

CREATE TABLE PrintCartridge_Type (
    Weight      DOUBLE PRECISION,
    Name        Text32 NOT NULL PRIMARY KEY,
    Description CITEXT
);
