#pragma once
// The data module: every table and query of the data folder, the error list,
// and the small look-ups several modules share. Including this header gives the
// table, query and error-list classes too.

#include "core/Amount.h"
#include "core/ColumnValues.h"
#include "core/DbError.h"
#include "core/ErrorList.h"
#include "core/Query.h"
#include "core/Schema.h"
#include "core/Table.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

// A statement that writes: its text and its positional or named (":Name") arguments.
struct TStatement {
    QString sql;
    QVariantList args;
    QVariantMap named;
};

class TFolderLock;

class TDM : public QObject {
    Q_OBJECT
public:
    // Creates every table and query component; with `open` runs OpenTables as at start-up.
    explicit TDM(bool open = true, QObject* parent = nullptr);
    ~TDM() override;
    // The data module of the run (the last one created and not yet destroyed).
    static TDM* instance();

    // Tables, in the order they are opened.
    TTable *Podatnik, *aPodatnik, *Pit36, *Pit36L, *Pit37, *Pit38, *PitB, *PitD, *Pit2K, *PitM, *PitO,
        *PitZ, *PitZG, *NIP1, *NIP3, *Urzedy, *Imiona, *Domysl, *Marginesy, *Korekta, *KwotyTbl,
        *OdlRehab, *Opp, *Utrata, *Zagranica;
    // Queries.
    TQuery *Kraje, *Ulice, *Powiaty, *Gminy, *Miasta, *Poczty, *Meskie, *Zenskie, *MiastaOPP, *pWojew,
        *pPowiat, *pGmina, *pMiasto, *pKodPoczt, *Kwoty, *WQ;

    // The taxpayer's address parts the register holds (Kraj, Wojew, Powiat, Gmina, Miasto,
    // Ulica, KodPoczt, Poczta), for type-ahead and the address look-ups.
    TColumnValues* Adresy() const { return adresy_.get(); }

    const QVector<TTable*>& tables() const { return tables_; }
    const QVector<TQuery*>& queries() const { return queries_; }
    TTable* table(const QString& component) const;

    // The data folder the tables were last pointed at ("" = the working folder).
    QString folder() const { return folder_; }
    // Points at a folder other than the one in the settings (tests, installation).
    bool OpenTables(const QString& folder);
    bool OpenTables();   // the folder of ReadDataPath()
    bool OpenTable(TTable* table, const QString& folder);
    void CloseDatabase();

Q_SIGNALS:
    // The tables were closed or (re)opened: the data folder in use may have changed.
    void folderChanged();

public:

    // The organisation picker's city filter for `Opp`.
    void setOppCityFilter(const QString& city);
    QString OppCityFilter() const { return oppCity_; }

    // Look-ups.
    QString TaxOfficeName(int urzadId);
    bool TaxpayerExists(const QString& surname, const QString& firstName);
    bool IsFemaleName(const QString& name);
    bool IsMaleName(const QString& name);
    bool TableHasField(const TTable* table, const QString& column) const;
    int LeftMargin(int formKind, int page);
    int TopMargin(int formKind, int page);
    int CorrectionX(int formKind, int box);
    int CorrectionY(int formKind, int box);
    Amount SumForeignIncome(int podatId, int person, int count, int box);
    Amount SumForeignCosts(int podatId, int person, int count, int box);

    // Error list.
    TBledyTbl* BledyTbl;
    void ClearErrors();
    void AddError(const TBlad& error);
    int ErrorCount() const;
    QString ErrorSummary() const;

    // Connection of the file of a table definition in the current folder (shared by
    // the table components and queries on that file).
    QSqlDatabase connectionFor(const TTableDef& def, const QString& folder);
    QSqlDatabase connectionForPath(const QString& absolutePath);
    // Write generation of a file: bumped by every write through any component, so that
    // components sharing the file re-read their rows.
    quint64 generation(const QString& filePath) const { return generations_.value(filePath); }
    // A row of `origin`'s table was written through `origin`: the file's write generation
    // moves on and every component on that table follows by the one row.
    // `row` holds the values written (as `origin` lists its fields; nullptr for a deletion).
    // Returns what the write did to `origin`'s rows, for it to announce.
    TTable::WriteNote rowWritten(TTable* origin, qint64 id, TTable::RowWrite kind, const QStringList& columns,
                                 const QVector<QVariant>* row = nullptr);
    // A statement wrote the file: every component on it reads its rows again when needed.
    void fileWritten(const QString& filePath);
    // Throws DbError when the file of an open connection is no longer the file that was
    // opened (deleted, or replaced by another file or a folder): writes to it would be lost.
    void requireSameFile(const QString& filePath) const;
    // Runs a statement that writes to the file `filePath` through `db`: refused when the file
    // is no longer the one opened; inside a save (TSave) it joins the save's transaction on
    // that file. Throws DbError.
    QSqlQuery runWrite(const QSqlDatabase& db, const QString& filePath, const TStatement& st);
    // The same for a statement the caller prepared once on `db` and keeps:
    // `args` are bound to it by position; inside a save its text and arguments go to the
    // save's journal like any other write.
    void runPrepared(const QSqlDatabase& db, QSqlQuery& q, const QString& filePath, const QVariantList& args);
    // Called between the commits of the files of one save (tests stop the process there).
    static std::function<void()> betweenCommitsHook;
    // Whether a save is open.
    bool inSave() const { return saveDepth_ > 0; }

private:
    friend class TSave;
    struct SaveFile {
        QString path;
        QString connection;
        QVector<TStatement> statements;
    };
    // The save's record of the file `filePath`, its transaction begun at the first write;
    // nullptr outside a save.
    SaveFile* joinSave(const QSqlDatabase& db, const QString& filePath);
    void beginSave();
    void commitSave();
    void rollbackSave();
    void endSave();
    // Finishes a save that was written to its journal but not to every file (the process
    // ended in the middle, or a file refused its commit). Throws DbError when it cannot.
    void finishJournal(const QString& folder);
    void checkpoint(const QVector<SaveFile>& files);
    bool nameHasSex(const QString& name, const QString& sex);
    int marginValue(int formKind, int page, const char* column);
    int correctionValue(int formKind, int box, const char* column);
    Amount sumForeign(int podatId, int person, int count, int box, const char* column);
    void closeConnections();
    std::optional<DbError> openOne(TTable* table, const QString& folder);

    QVector<TTable*> tables_;
    QVector<TQuery*> queries_;
    QString folder_;
    QString oppCity_;
    QHash<QString, QString> connections_;  // file path -> connection name
    QHash<QString, quint64> generations_;
    QHash<QString, QString> fileIds_;      // file path -> identity of the file opened
    static QString FileIdentity(const QString& path);   // empty when there is no such file
    QString connPrefix_;
    std::unique_ptr<TFolderLock> lock_;   // of the folder the tables are opened in
    std::unique_ptr<TColumnValues> adresy_;
    int saveDepth_ = 0;
    bool saveSpoilt_ = false;           // an inner save was taken back, or a write failed
    QVector<SaveFile> saveFiles_;
    QString pendingJournal_;            // folder whose journal is still to be finished
};

// One save: every write made while it is open is stored all together or not at all, also
// across table files and when the process is killed in the middle. Destroyed without
// commit(), it takes every write back. Saves nest; the outermost one stores. After storing,
// the files' logs are folded into the table files, so the files alone hold the save.
class TSave {
public:
    explicit TSave(TDM* dm);
    ~TSave();
    TSave(const TSave&) = delete;
    TSave& operator=(const TSave&) = delete;
    void commit();   // throws DbError; then nothing of the save is stored

private:
    TDM* dm_;
    bool done_ = false;
};

// Shorthand for the data module of the run.
inline TDM* DM() { return TDM::instance(); }
