// Coded message texts of the wave-bank (QDP) handles, in one place. A constant holding only a code is
// reported through vyrErr_NotifyGeneric, which completes it with the standard text of an error number.
#pragma once

// ---- both kinds ----------------------------------------------------------------------------------------
inline constexpr char VYRMSG_QDP_TOO_MANY_CONTENTS[] = "E2011121201:Num contents is over specified.(%d in)";

// ---- streamed kind -------------------------------------------------------------------------------------
inline constexpr char VYRMSG_QDP_LOAD_TOC_FIRST[] = "E2011041814:Load Toc before calling function.";
inline constexpr char VYRMSG_QDP_LOAD_TOC_FIRST_KEY[] = "E2017080314:Load Toc before calling function.";
inline constexpr char VYRMSG_QDP_PATH_RANGE[] = "E2012022001:QDP file path is out of singned 32 bit range.(path=%s)";
inline constexpr char VYRMSG_QDP_NOT_QZN2[] = "E2011061601:QDP Header is not QZN2.";
inline constexpr char VYRMSG_QDP_HEADER_SHORT[] = "E2011121202:Input data size is smaller than need QZN2 header size";
inline constexpr char VYRMSG_QDP_CREATE_IN_QSK[] = "E2011062801:Cannot create QDP handle in QSK.";
inline constexpr char VYRMSG_QDP_ILLEGAL_FILE[] = "E2011041927:Illegal QDP file.";
inline constexpr char VYRMSG_QDP_STREAM_INFO_NULL[] = "E2011041807";
inline constexpr char VYRMSG_QDP_STREAM_INFO_KIND[] = "E2011041808:QDP type mismatch.";
inline constexpr char VYRMSG_QDP_ID_OUT_OF_RANGE[] = "E2011041810:Specified ID is out of range.";
inline constexpr char VYRMSG_QDP_ID_BY_INDEX_NULL[] = "E2015051501";
inline constexpr char VYRMSG_QDP_ID_BY_INDEX_KIND[] = "E2015051502:QDP type mismatch.";
inline constexpr char VYRMSG_QDP_INDEX_OUT_OF_RANGE[] = "E2023021500:Specified index is out of range.";
inline constexpr char VYRMSG_QDP_INDEX_BAD_HEADER[] = "E2015051503:Specified index is out of range.";
inline constexpr char VYRMSG_QDP_ERROR_CODE_NULL[] = "E2013040804";
inline constexpr char VYRMSG_QDP_ERROR_CODE_KIND[] = "E2013040805:QDP type mismatch.";
inline constexpr char VYRMSG_QDP_WORK_SIZE_BY_ID[] = "E2011021002";
inline constexpr char VYRMSG_QDP_WORK_SHORT[] = "E2024052313";
inline constexpr char VYRMSG_QDP_ALLOC_FAILED[] = "E2024052312";
inline constexpr char VYRMSG_QDP_FS_PATH_LENGTH[] = "E2011041802";
inline constexpr char VYRMSG_QDP_FS_BINDER_SIZE[] = "E2024052422";
inline constexpr char VYRMSG_QDP_FS_LOADER_SIZE[] = "E2024052423";
inline constexpr char VYRMSG_QDP_FS_NOT_READY[] = "E2024052310";
inline constexpr char VYRMSG_QDP_SIZE_OVERFLOW[] = "E2011122711";
inline constexpr char VYRMSG_QDP_AREA_SMALL[] = "E2011062007";
inline constexpr char VYRMSG_QDP_SIZE_WITHOUT_AREA[] = "E2011062008";
inline constexpr char VYRMSG_QDP_AREA_ALLOC_FAILED[] = "E2011062006";
inline constexpr char VYRMSG_QDP_MEMORY_PATH_REFUSED[] =
    "E2026121831:A memory-file path is not accepted for a streamed QDP file.";

// ---- memory kind ---------------------------------------------------------------------------------------
inline constexpr char VYRMSG_QDPMEM_INVALID_IMAGE[] = "E2016020201";
inline constexpr char VYRMSG_QDPMEM_ILLEGAL_FILE[] = "E20160113020:Illegal QDP file.";
inline constexpr char VYRMSG_QDPMEM_ALLOC_FAILED[] = "E2011042204";
inline constexpr char VYRMSG_QDPMEM_AREA_SMALL[] = "E2011042205";
inline constexpr char VYRMSG_QDPMEM_SIZE_WITHOUT_AREA[] = "E2011042206";
inline constexpr char VYRMSG_QDPMEM_AREA_UNALIGNED[] = "E2011082202";
inline constexpr char VYRMSG_QDPMEM_ID_BY_INDEX_NULL[] = "E2023022102";
inline constexpr char VYRMSG_QDPMEM_INDEX_OUT_OF_RANGE[] = "E2023021503:Specified index is out of range.";
inline constexpr char VYRMSG_QDPMEM_INDEX_BAD_HEADER[] = "E2015052123:Specified index is out of range.";
