// A file stream that knows its own name and directory.
#pragma once

#include "records/streams/delimited.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <list>

#include <sys/stat.h>

enum class KSFileResult { Ok = 0, IsOpen = 1, AccessDenied = 4, NoSuchFile = 7, Failed = 9 };

class KSFileStream : public std::fstream {
public:
    enum class LineEnds { Unchanged, ToCrLf, ToLf };

    KSFileStream() = default;
    explicit KSFileStream(const std::filesystem::path& path);

    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(std::string name) { m_fileName = std::move(name); }
    const std::filesystem::path& GetDirectory() const { return m_directory; }
    void SetDirectory(std::filesystem::path directory) { m_directory = std::move(directory); }
    std::filesystem::path GetFullPath() const { return m_directory / m_fileName; }

    /// Returns the stream's error state.
    iostate Open(openmode mode);

    // Zero when there is no such file.
    std::int64_t GetSize() const { return Status().st_size; }
    std::time_t GetAccessTime() const { return Status().st_atime; }
    std::time_t GetModificationTime() const { return Status().st_mtime; }
    std::time_t GetChangeTime() const { return Status().st_ctime; }

    KSFileResult Remove() const;

    /// An empty argument keeps that part of the path. An existing file is not overwritten.
    KSFileResult Rename(const std::string& newName, const std::filesystem::path& newDirectory = {});

    KSFileResult Copy(const KSFileStream& target, LineEnds lineEnds = LineEnds::Unchanged) const;

    /// A closed stream for each entry of the directory.
    std::list<KSFileStream> ListDirectory() const;

    /// Creates an empty private file, so that nobody else can claim the name. Empty on failure.
    static std::filesystem::path TempName();

private:
    struct stat Status() const;

    std::string m_fileName;
    std::filesystem::path m_directory;
};

/// A file of delimited text.
class KSDelimitedFile : public KSFileStream {
public:
    KSDelimitedFile(const std::filesystem::path& path, KSDelimitedFormat format);

    /// The fields of the rest of the open file. The stream is good until the next call.
    KSDelimitedIStream ReadFields();

    /// Writes to the open file what `write` gives to a KSDelimitedOStream, and returns the error state.
    template <class Writer>
    iostate WriteFields(Writer write)
    {
        KSDelimitedOStream out(m_format);
        write(out);
        return (*this << out.Text()).flush().rdstate();
    }

private:
    KSDelimitedFormat m_format;
    std::string m_unread;
};
